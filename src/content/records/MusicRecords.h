/*
 * Keeps the jukebox's content apart from the player's progress in it. The save rows hold an `Id`
 * and the player's state, but no names or prices.
 */
#pragma once

#include "content/records/CurrencyType.h"
#include "content/records/Record.h"

// The database and save rows of the jukebox.
namespace narvelle {

/// An album of the jukebox.
struct MusicAlbumDB : JsonRecord<MusicAlbumDB> {
    int Id = 0;
    std::string Name;
    std::string Description;
    std::string ImageName;
    double Price = 0;
    // The member has the same name as its type, so the type is written with its namespace.
    narvelle::CurrencyType CurrencyType = narvelle::CurrencyType::None;
};
BOOST_DESCRIBE_STRUCT(MusicAlbumDB, (), (Id, Name, Description, ImageName, Price, CurrencyType))

struct MusicAlbumSave : JsonRecord<MusicAlbumSave> {
    int Id = 0;
    // Starts at -1, so a fresh row differs from one that names track 0.
    int LastMusicId = -1;
    bool Bought = false;
};
BOOST_DESCRIBE_STRUCT(MusicAlbumSave, (), (Id, LastMusicId, Bought))

/// A track of an album.
struct MusicDB : JsonRecord<MusicDB> {
    int Id = 0;
    std::string Artist;
    std::string Title;
    std::string ImageName;
    std::string MusicName;
    // The link runs from track to album; the album row holds no list of tracks.
    int MusicAlbumId = 0;
};
BOOST_DESCRIBE_STRUCT(MusicDB, (), (Id, Artist, Title, ImageName, MusicName, MusicAlbumId))

struct MusicSave : JsonRecord<MusicSave> {
    int Id = 0;
    bool Unlocked = false;
};
BOOST_DESCRIBE_STRUCT(MusicSave, (), (Id, Unlocked))

}  // namespace narvelle
