/*
 * Declares the jukebox that joins a selection with playback. Albums holds the selected album, and
 * each album its own selected track; the Move, Next and Previous methods change these, while Play,
 * Pause and Stop act on the sound manager, whose reports drive _state. PreInit subscribes to those
 * reports, and InitializeEngine loads the albums that the rest works on.
 */
#pragma once

#include "audio/MusicAlbum.h"
#include "core/G.h"
#include "core/collections/IndexedList.h"
#include "core/engine/AbstractEngine.h"

namespace narvelle {

class AudioSource;

// Stopping and ChangeTrack last until the stop is reported and tell Stopped whether to end idle or
// play the selection. Pausing exists just within Pause. Play starts a track at once in Idle and in
// no other state.
enum class MusicManagerState { Idle, Playing, Stopping, Pausing, Paused, ChangeTrack };
BOOST_DESCRIBE_ENUM(MusicManagerState, Idle, Playing, Stopping, Pausing, Paused, ChangeTrack)

/// The jukebox. Its selection is what `Play` starts, and moving the selection starts and stops nothing. A track that
/// ends leads on to the next, across albums.
class MusicManager : public AbstractEngine<MusicManager> {
public:
    // The bool tells success; OnStop gives false when the track had lost its source or was already
    // silent.
    Event<MusicAlbum*, Music*, bool> OnPlay, OnStop;
    /// Playback's, not the lifecycle's.
    Event<MusicAlbum*, Music*> OnPaused;
    Event<MusicAlbum*, Music*> OnPlaying, OnChanged;
    Event<const std::string&> OnError;

    TreeObject<MusicAlbum> Albums;
    const std::vector<Music*>& Musics() const { return _musics.All(); }
    MusicManagerState State() const { return _state; }
    MusicAlbum* CurrentAlbum() const { return Albums.Current(); }
    Music* CurrentMusic() const { return CurrentAlbum() ? CurrentAlbum()->Current() : nullptr; }
    // Null until the sound begins, as onBGMPlay sets it and Stopped clears it.
    Music* PlayingMusic() const { return _playingMusic; }
    MusicAlbum* PlayingAlbum() const { return AlbumOf(_playingMusic); }
    Music* GetMusic(int id) const { return _musics.Find(id); }
    Music* GetMusicByMusicName(std::string_view name) const;
    MusicAlbum* GetMusicAlbum(int id) const { return Albums.GetNode(id); }

    /// While a track sounds, it fades out first.
    bool Play();
    bool Play(int musicId);
    bool PlayAlbum(int albumId);
    void Pause();
    void UnPause();
    void Stop();
    /// Throws for a position beyond the selected track's end.
    void Seek(float position);
    bool Buy(MusicAlbum* album, bool force);

    void MoveToID(int musicId);
    void MoveToMusicName(const std::string& name);
    void MoveToAlbum(int albumId);
    void NextTrack();
    void PreviousTrack();
    void NextAlbum();
    void PreviousAlbum();

    void PreInit() override;
    void InitializeEngine() override;

private:
    void LoadAlbum(const MusicAlbumDB& row);
    MusicAlbum* AlbumOf(const Music* music) const { return music ? GetMusicAlbum(music->MusicAlbumID()) : nullptr; }
    Music* MusicOf(const AudioSource* source) const;
    // The track whose IsPlaying is set, which holds from the request on, earlier than
    // PlayingMusic.
    Music* StartedMusic() const;
    void EnterAlbum();
    void stopCurrent(MusicManagerState next);
    bool Reclaim();
    void onBGMPlay(AudioSource* source, bool success, float position);
    void onBGMStop(AudioSource* source, bool success, float lastPosition);
    void onBGMPlaying(AudioSource* source, float position);
    void Stopped(Music* music, bool success);
    bool Fail(const std::string& message);

    IndexedList<MusicAlbum> _albums;
    IndexedList<Music> _musics;
    Music* _playingMusic = nullptr;
    MusicManagerState _state = MusicManagerState::Idle;
};

}  // namespace narvelle
