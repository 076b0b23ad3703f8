#pragma once

#include "content/records/MusicRecords.h"
#include "core/collections/TreeObject.h"
#include "platform/audio/AudioClip.h"

namespace narvelle {

/// A track of the jukebox.
class Music : public ITreeNode {
public:
    Music(const MusicDB& db, MusicSave& saveData) : _db(db), _saveData(saveData) {}

    bool IsPlaying = false;
    AudioClipPtr Clip;  ///< null when the resource is missing
    float Position = 0;

    int ID() const override { return _db.Id; }
    const std::string& Artist() const { return _db.Artist; }
    const std::string& Title() const { return _db.Title; }
    const std::string& ImageName() const { return _db.ImageName; }
    const std::string& MusicName() const { return _db.MusicName; }
    int MusicAlbumID() const { return _db.MusicAlbumId; }
    bool Unlocked() const { return _saveData.Unlocked; }
    void SetUnlocked(bool unlocked) { _saveData.Unlocked = unlocked; }
    float TimeLength() const { return Clip ? Clip->Length() : 0; }

    /// Each is false when there is nothing to do or the sound manager refuses.
    bool Play();
    bool Stop();

    std::string ToStringNode() const override;
    std::string ToString() const;

private:
    const MusicDB& _db;
    MusicSave& _saveData;
};

}  // namespace narvelle
