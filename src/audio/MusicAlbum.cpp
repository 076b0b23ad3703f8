/*
 * Collects an album's tracks, restores and saves its cursor, and adds up track lengths to give a
 * position within the whole album.
 */
#include "audio/MusicAlbum.h"

#include "core/CDebug.h"
#include "core/GameUtil.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

bool MusicAlbum::IsPlaying() const { return std::ranges::any_of(Musics, &Music::IsPlaying); }

void MusicAlbum::AddMusic(Music* music) {
    Musics.push_back(music);
    AddNode(music);
    // Puts the cursor back on the saved track as soon as that track is added.
    if (music->ID() == LastMusicID()) SetCurrent(music);
}

// Tracks before the playing one count in full: with lengths 100 and 200 and the second playing at
// 30, TimePosition is 130 and TimeLength 300. Without a playing track the position is 0.
void MusicAlbum::CalcMusicTime() {
    std::optional<double> position;
    TimeLength = 0;
    for (const Music* music : ToList()) {
        if (music->IsPlaying && !position) position = TimeLength + music->Position;
        TimeLength += music->TimeLength();
    }
    TimePosition = position.value_or(0);
}

void MusicAlbum::OnBuy() { CDebug::LogError("MusicAlbum '{}' has been bought...", Name()); }

void MusicAlbum::onCurrentNodeChanged() {
    if (CDebug::IsEnabled()) CDebug::LogError("{}", ToStringNodes());
    // An empty cursor keeps the saved id.
    if (Current()) _saveData.LastMusicId = Current()->ID();
}

std::string MusicAlbum::ToStringNode() const {
    return Format(R"({"ID":"{}", "Name":"{}", "LastMusicID":"{}", "TimeLength":"{}", "TimePosition":"{}"})", ID(),
                  Name(), LastMusicID(), TimeLength, TimePosition);
}

std::string MusicAlbum::ToString() const {
    return Format("MusicAlbum ### \nMusicAlbumDB : {}\nMusicAlbumSave : {}\nMusics : {}", _db, _saveData,
                  GameUtil::GenerateJSONList(Musics));
}

REFLECT(MusicAlbum) {
    FIELDS(Musics, TimeLength, TimePosition);
    PROPERTIES(ID, Name, Description, ImageName, Price, CurrencyType, Bought, LastMusicID, IsPlaying);
}

}  // namespace narvelle
