/*
 * Turns jukebox requests into calls on the sound manager and follows its events back. Play sets
 * _state and starts the selected track; the play, playing and stop events that come later are
 * matched to a track by clip or by name. A stop takes time to fade, so what happens next is kept
 * in _state and carried out by Stopped once the stop is reported: go idle, play the selection, or,
 * if the track ended by itself, move on to the next one. The selection and the sounding track are
 * separate and may differ.
 */
#include "audio/MusicManager.h"

#include "audio/SoundManager.h"
#include "content/DataManager.h"
#include "content/GameDBEngine.h"
#include "core/Accessor.h"
#include "core/CDebug.h"
#include "economy/PlayerManager.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

G_ACCESSOR(Music, MusicManager);

void MusicManager::PreInit() {
    InitializeAfter(G::Player(), G::Sound());
    G::Sound()->OnBGMPlay.Resubscribe(this, &MusicManager::onBGMPlay);
    G::Sound()->OnBGMStop.Resubscribe(this, &MusicManager::onBGMStop);
    G::Sound()->OnBGMPlaying.Resubscribe(this, &MusicManager::onBGMPlaying);
    AbstractEngine::PreInit();
}

void MusicManager::InitializeEngine() {
    Log::Info("Try to initialize MusicManager...");
    if (!CanInitialize()) return;
    // Albums and _playingMusic point at objects that _albums and _musics hold, so they are reset
    // together with them.
    Albums.Clear();
    _albums.Clear();
    _musics.Clear();
    _playingMusic = nullptr;
    _state = MusicManagerState::Idle;
    for (const MusicAlbumDB& row : G::GameDB()->DB()->MusicAlbums) LoadAlbum(row);
    Log::Warning("AlbumList[{}] ##########\n{}", Albums.Count(), Albums.ToStringNodes());
    Log::Info("MusicManager Initialized...");
    AbstractEngine::InitializeEngine();
}

void MusicManager::LoadAlbum(const MusicAlbumDB& row) {
    UserData& saves = G::Data()->UserData;
    MusicAlbum* album = _albums.Emplace(row.Id, row, *saves.GetMusicAlbumSave(row.Id));
    Albums.AddNode(album);
    for (const MusicDB& track : G::GameDB()->DB()->Musics) {
        if (track.MusicAlbumId != row.Id) continue;
        Music* music = _musics.Emplace(track.Id, track, *saves.GetMusicSave(track.Id));
        album->AddMusic(music);
        // LoadBGM calls back before it returns, so the clips are in place when CalcMusicTime adds
        // up their lengths below; a missing clip counts as 0.
        G::Sound()->LoadBGM(track.MusicName, [music](AudioClipPtr clip) { music->Clip = std::move(clip); });
    }
    Log::Warning("MusicList[{}] ##########\n{}", album->Count(), album->ToStringNodes());
    album->CalcMusicTime();
}

Music* MusicManager::GetMusicByMusicName(std::string_view name) const {
    const auto found = std::ranges::find_if(
        Musics(), [&](const Music* music) { return Strings::EqualsIgnoreCase(music->MusicName(), name); });
    return found == Musics().end() ? nullptr : *found;
}

Music* MusicManager::StartedMusic() const {
    const auto found = std::ranges::find_if(Musics(), &Music::IsPlaying);
    return found == Musics().end() ? nullptr : *found;
}

Music* MusicManager::MusicOf(const AudioSource* source) const {
    // The started track first, since two tracks may share a clip.
    Music* started = StartedMusic();
    return started && started->Clip == source->Clip() ? started : GetMusicByMusicName(ToText(source->Clip()));
}

bool MusicManager::Play() {
    if (CurrentAlbum()) CDebug::Log("Play album {}", CurrentAlbum()->Name());
    // The selection can't start yet. From Playing or Paused this requests a stop, and Stopped
    // calls Play again once it is reported, so true means accepted, not sounding.
    if (_state != MusicManagerState::Idle) {
        stopCurrent(MusicManagerState::ChangeTrack);
        return true;
    }
    if (!CurrentAlbum()) return Fail("No album to play !!!");
    if (!CurrentAlbum()->Bought()) return Fail("You don't have this album yet. please purchase it first !!!");
    if (!CurrentMusic()) return Fail("No music to play !!!");
    // Set before the call, because the handlers of the sound manager's events read _state and may
    // run from within it.
    _state = MusicManagerState::Playing;
    const bool started = CurrentMusic()->Play();
    if (!started) _state = MusicManagerState::Idle;
    OnChanged.Raise(CurrentAlbum(), CurrentMusic());
    return started;
}

bool MusicManager::Play(int musicId) {
    MoveToID(musicId);
    return Play();
}

bool MusicManager::PlayAlbum(int albumId) {
    Albums.MoveToID(albumId);
    if (!CurrentAlbum()) return Fail("CurrentAlbum is NULL !!!");
    CurrentAlbum()->MoveFirst();
    return Play();
}

void MusicManager::Pause() {
    Log::Info("PauseBGM...");
    if (_state != MusicManagerState::Playing) return;
    _state = MusicManagerState::Pausing;
    // Pausing instead of Playing makes Stopped end in Idle here; with Playing it would move on to
    // the next track.
    if (!Reclaim() || !G::Sound()->PauseBGM()) return Stopped(StartedMusic(), false);
    _state = MusicManagerState::Paused;
    OnPaused.Raise(CurrentAlbum(), CurrentMusic());
}

void MusicManager::UnPause() {
    if (_state != MusicManagerState::Paused) return;
    // If the paused track's source has gone to another clip, there is nothing to resume;
    // stopCurrent then passes through Stopped, which starts the selection anew.
    if (!Reclaim()) return stopCurrent(MusicManagerState::ChangeTrack);
    if (!G::Sound()->UnPauseBGM()) return;
    _state = MusicManagerState::Playing;
    OnPlay.Raise(CurrentAlbum(), CurrentMusic(), true);
}

void MusicManager::Stop() { stopCurrent(MusicManagerState::Stopping); }

void MusicManager::stopCurrent(MusicManagerState next) {
    if (_state != MusicManagerState::Playing && _state != MusicManagerState::Paused) return;
    // The new state is set before the stop, so that the stop event finds it whenever it comes.
    const MusicManagerState before = std::exchange(_state, next);
    // Without a source no stop event can follow, so Stopped is called directly. Past this line
    // StartedMusic is not null.
    if (!Reclaim()) return Stopped(StartedMusic(), false);
    // Refused while another request is under way, and then no stop event will come.
    if (!StartedMusic()->Stop()) _state = before;
}

/// A dialogue's clip may have become the sound manager's current music, or have taken the track's source altogether.
bool MusicManager::Reclaim() {
    const Music* music = StartedMusic();
    return music && G::Sound()->WatchBGM(music->Clip);
}

void MusicManager::Seek(float position) {
    const Music* music = CurrentMusic();
    if (!music) return;
    if (position > music->TimeLength()) {
        throw std::out_of_range(Format("Music TimeLength[{}] is shorter than '{}'", music->TimeLength(), position));
    }
    if (Reclaim()) G::Sound()->Seek(position);
}

bool MusicManager::Buy(MusicAlbum* album, bool force) { return G::Player()->Purchase(album, force); }

void MusicManager::MoveToID(int musicId) {
    Music* music = GetMusic(musicId);
    MusicAlbum* album = AlbumOf(music);
    if (!music) {
        Fail(Format("No music found by ID '{}' !!!", musicId));
    } else if (!album) {
        Fail(Format("No album found by ID '{}' !!!", music->MusicAlbumID()));
    } else {
        album->MoveToID(musicId);
        Albums.MoveToID(album->ID());
        OnChanged.Raise(album, CurrentMusic());
    }
}

void MusicManager::MoveToMusicName(const std::string& name) {
    if (const Music* music = GetMusicByMusicName(name)) return MoveToID(music->ID());
    Fail(Format("No music found by name '{}' !!!", name));
}

void MusicManager::MoveToAlbum(int albumId) {
    Albums.MoveToID(albumId);
    if (CurrentAlbum()) return EnterAlbum();
    Fail("CurrentAlbum is NULL !!!");
}

void MusicManager::NextTrack() {
    Log::Info("NextTrack");
    const Music* music = CurrentMusic();
    if (!music) return;
    Log::Info("music[{}].Next : {}", music->ToStringNode(), static_cast<Music*>(music->Next()));
    if (!music->Next()) return NextAlbum();
    CurrentAlbum()->MoveNext();
    OnChanged.Raise(CurrentAlbum(), CurrentMusic());
}

void MusicManager::PreviousTrack() {
    Log::Info("PreviousTrack");
    const Music* music = CurrentMusic();
    if (!music) return;
    Log::Info("music[{}].Prev : {}", music->ToStringNode(), static_cast<Music*>(music->Prev()));
    if (!music->Prev()) return PreviousAlbum();
    CurrentAlbum()->MovePrevious();
    OnChanged.Raise(CurrentAlbum(), CurrentMusic());
}

void MusicManager::NextAlbum() {
    Log::Info("NextAlbum");
    if (!CurrentAlbum()) return;
    // The albums form a ring: from the last of three, this leads to the first.
    CurrentAlbum()->Next() ? Albums.MoveNext() : Albums.MoveFirst();
    EnterAlbum();
}

void MusicManager::PreviousAlbum() {
    Log::Info("PreviousAlbum");
    if (!CurrentAlbum()) return;
    // Goes round from the first album to the last. EnterAlbum then picks that album's first track,
    // even when going backwards, unless the album is the one playing.
    CurrentAlbum()->Prev() ? Albums.MovePrevious() : Albums.MoveLast();
    EnterAlbum();
}

void MusicManager::EnterAlbum() {
    MusicAlbum* album = CurrentAlbum();
    // Coming back to the playing album selects the sounding track. PlayingAlbum is null while
    // _playingMusic is, so the first branch can use the pointer.
    album == PlayingAlbum() ? album->MoveToID(_playingMusic->ID()) : album->MoveFirst();
    OnChanged.Raise(album, CurrentMusic());
}

void MusicManager::onBGMPlay(AudioSource* source, bool success, float) {
    Log::Info("MusicManager.onBGMPlay({})", _state);
    Music* music = MusicOf(source);
    // Null means that the music isn't one of the jukebox's tracks, and it is left alone.
    if (!music) return;
    _playingMusic = music;
    OnPlay.Raise(AlbumOf(music), music, success);
}

void MusicManager::onBGMStop(AudioSource* source, bool success, float) {
    Log::Warning("MusicManager.onBGMStop({})", _state);
    if (Music* music = MusicOf(source)) return Stopped(music, success);
    // Somebody else's music is over, so the track can be watched again; it may have ended unseen.
    if (_state == MusicManagerState::Playing && !Reclaim()) Stopped(StartedMusic(), true);
}

void MusicManager::onBGMPlaying(AudioSource* source, float position) {
    Music* music = _state == MusicManagerState::Idle ? nullptr : MusicOf(source);
    if (!music) return;
    music->Position = position;
    AlbumOf(music)->CalcMusicTime();
    OnPlaying.Raise(AlbumOf(music), music);
}

void MusicManager::Stopped(Music* music, bool success) {
    // Cleared first, because NextTrack below may reach EnterAlbum: with a single album, its last
    // track would otherwise count as playing and be selected again instead of the first.
    _playingMusic = nullptr;
    if (music) {
        music->IsPlaying = false;
        OnStop.Raise(AlbumOf(music), music, success);
    }
    Log::Info("MusicManager.changeState({})", _state);
    if (music && _state == MusicManagerState::Playing) {
        // Still Playing means that the jukebox asked for no stop, so the track counts as ended by
        // itself. MoveToID goes back to it first, since the selection may have moved elsewhere
        // meanwhile. ChangeTrack leads to the Play at the end, and keeps a Play from an OnChanged
        // listener in between from starting anything.
        _state = MusicManagerState::ChangeTrack;
        MoveToID(music->ID());
        NextTrack();
    }
    // Idle is set before Play, which would otherwise try to stop a track instead of starting one.
    if (std::exchange(_state, MusicManagerState::Idle) == MusicManagerState::ChangeTrack) Play();
    Log::Info("MusicManager.changeState.Result({})", _state);
}

bool MusicManager::Fail(const std::string& message) {
    Log::Error("{}", message);
    OnError.Raise(message);
    return false;
}

REFLECT(MusicManager) {
    PROPERTIES(Initialized, Started, Paused, Musics, State, CurrentAlbum, CurrentMusic, PlayingMusic, PlayingAlbum);
    METHODS(GetMusic, GetMusicByMusicName, GetMusicAlbum, PlayAlbum, Pause, UnPause, Stop, Seek);
    METHODS(MoveToID, MoveToMusicName, MoveToAlbum, NextTrack, PreviousTrack, NextAlbum, PreviousAlbum);
    OVERLOAD(Play, bool, ());
    OVERLOAD(Play, bool, (int));
}

}  // namespace narvelle
