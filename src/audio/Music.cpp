/*
 * Starts and stops one track through the sound manager and renders it as text.
 */
#include "audio/Music.h"

#include "audio/SoundManager.h"
#include "core/CDebug.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

bool Music::Play() {
    if (std::exchange(IsPlaying, true)) return false;
    CDebug::LogError("Trying to Play '{}' of '{}'... : {}", Title(), Artist(), Clip);
    Position = 0;
    // IsPlaying is already true during this call, so a listener reached from within it finds the
    // track started; a refusal sets it back to false.
    return IsPlaying = G::Sound()->PlayBGM(MusicName());
}

bool Music::Stop() {
    if (!IsPlaying) return false;
    CDebug::LogError("Trying to Stop '{}' of '{}'... : {}", Title(), Artist(), Clip);
    // IsPlaying stays true here; MusicManager::Stopped clears it once the stop is reported.
    return G::Sound()->StopBGM(MusicName());
}

std::string Music::ToStringNode() const {
    return Format(R"({{}"ID":"{}", "MusicName":"{}", "Title":"{}", "IsPlaying":"{}"} {} of {})", Unlocked() ? "" : "#",
                  ID(), MusicName(), Title(), IsPlaying, Position, TimeLength());
}

std::string Music::ToString() const { return Format("Music ### \nMusicDB : {}\nMusicSave : {}", _db, _saveData); }

REFLECT(Music) {
    FIELDS(IsPlaying, Position);
    PROPERTIES(ID, Artist, Title, ImageName, MusicName, MusicAlbumID, Unlocked, TimeLength);
}

}  // namespace narvelle
