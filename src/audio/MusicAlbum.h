#pragma once

#include "audio/Music.h"
#include "economy/IPurchasable.h"

namespace narvelle {

/// An album: the list of its tracks, whose cursor is saved. It has to be bought, at a price of 0.
class MusicAlbum : public TreeObject<Music>, public ITreeNode, public IPurchasable {
public:
    MusicAlbum(const MusicAlbumDB& db, MusicAlbumSave& saveData) : _db(db), _saveData(saveData) {}

    std::vector<Music*> Musics;  ///< in the database's order
    double TimeLength = 0;
    double TimePosition = 0;

    int ID() const override { return _db.Id; }
    std::string Name() const override { return _db.Name; }
    const std::string& Description() const { return _db.Description; }
    const std::string& ImageName() const { return _db.ImageName; }
    double Price() const override { return 0; }
    narvelle::CurrencyType CurrencyType() const override { return _db.CurrencyType; }
    bool Bought() const override { return _saveData.Bought; }
    void SetBought(bool bought) override { _saveData.Bought = bought; }
    int LastMusicID() const { return _saveData.LastMusicId; }
    bool IsPlaying() const;

    void AddMusic(Music* music);
    /// Brings `TimeLength` and `TimePosition` up to date.
    void CalcMusicTime();
    void OnBuy() override;

    std::string ToStringNode() const override;
    std::string ToString() const;

private:
    void onCurrentNodeChanged() override;

    const MusicAlbumDB& _db;
    MusicAlbumSave& _saveData;
};

}  // namespace narvelle
