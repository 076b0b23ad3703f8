/*
 * Models the story content as a tree held together by numbers: a sub-chapter points to its
 * chapter, a chapter to its episode and an episode to its story, while prices, characters and
 * choices attach through the same numbers. The save rows hold the player's progress at each level,
 * apart from the content. Rows whose key is not a lone Id build it in Identity(). A new member has
 * to join both the struct and its describe list to be seen by reflection.
 */
#pragma once

#include "content/records/CurrencyType.h"
#include "content/records/Record.h"

// The database and save rows of stories, episodes, chapters and choices.
namespace narvelle {

enum class EpisodeType { Regular, Bonus };
BOOST_DESCRIBE_ENUM(EpisodeType, Regular, Bonus)

enum class SubChapterType { Normal, Bonus };
BOOST_DESCRIBE_ENUM(SubChapterType, Normal, Bonus)

/// A story: a run of episodes.
struct StoryDB : JsonRecord<StoryDB> {
    int Id = 0;
    std::string Name;
    std::string ImageName;
    std::string HeaderImageName;
    double ExpReward = 0;
    double MoneyReward = 0;
    std::string Synopsis;
    std::string StartTime;       ///< see kContentTimePattern
    std::string StartTimeLabel;  ///< shown in place of the date
    bool IsAvailable = false;
};
BOOST_DESCRIBE_STRUCT(StoryDB, (),
                      (Id, Name, ImageName, HeaderImageName, ExpReward, MoneyReward, Synopsis, StartTime,
                       StartTimeLabel, IsAvailable))

struct StorySave : JsonRecord<StorySave> {
    int Id = 0;
    bool Unlocked = false;
    bool Started = false;
    bool Completed = false;
    // Boost.Describe records the name as it is spelled here, small first letter included, so
    // renaming the member changes the name that reflection sees.
    bool isDisclaimerDisplayed = false;
    // Starts at 0, like LastChapterID of an episode and LastSubChapterId of a chapter, so a new
    // row points to no particular place yet.
    int LastEpisodeID = 0;
    float Rating = 0;
};
BOOST_DESCRIBE_STRUCT(StorySave, (), (Id, Unlocked, Started, Completed, isDisclaimerDisplayed, LastEpisodeID, Rating))

/// An entry of a story's timeline.
struct StoryBackgroundDB : JsonRecord<StoryBackgroundDB> {
    int Id = 0;
    std::string Name;
    std::string Image;
    std::string Description;
    int Year = 0;
    int StoryId = 0;
};
BOOST_DESCRIBE_STRUCT(StoryBackgroundDB, (), (Id, Name, Image, Description, Year, StoryId))

/// An episode of a story.
struct EpisodeDB : JsonRecord<EpisodeDB> {
    int Id = 0;
    std::string Name;
    int StoryId = 0;
    // The qualified name is needed because the member hides the type of the same name inside the
    // struct.
    narvelle::EpisodeType EpisodeType = narvelle::EpisodeType::Regular;
    double ExpReward = 0;
    double MoneyReward = 0;
    std::string ImageName;
    bool IsAvailable = false;
};
BOOST_DESCRIBE_STRUCT(EpisodeDB, (), (Id, Name, StoryId, EpisodeType, ExpReward, MoneyReward, ImageName, IsAvailable))

/// What unlocking an episode costs.
struct EpisodeUnlockPriceDB : JsonRecord<EpisodeUnlockPriceDB> {
    int EpisodeId = 0;
    narvelle::CurrencyType CurrencyType = narvelle::CurrencyType::None;
    double Price = 0;

    // The episode alone is the key. Two price rows for one episode, say in two currencies, would
    // share it, and a look-up by key would give only the first.
    RowKey Identity() const { return EpisodeId; }
};
BOOST_DESCRIBE_STRUCT(EpisodeUnlockPriceDB, (), (EpisodeId, CurrencyType, Price))

struct EpisodeSave : JsonRecord<EpisodeSave> {
    int Id = 0;
    bool Unlocked = false;
    bool Started = false;
    bool Completed = false;
    int LastChapterID = 0;
};
BOOST_DESCRIBE_STRUCT(EpisodeSave, (), (Id, Unlocked, Started, Completed, LastChapterID))

/// A chapter of an episode.
struct ChapterDB : JsonRecord<ChapterDB> {
    int Id = 0;
    std::string Name;
    std::string ImageName;
    double ExpReward = 0;
    double MoneyReward = 0;
    double UnlockCharacterGalleryExpReward = 0;
    double UnlockCharacterGalleryMoneyReward = 0;
    double PlatinumKeyReward = 0;
    double PlatinumKeyReceivedExpReward = 0;
    double PlatinumKeyReceivedMoneyReward = 0;
    int NumOfInventory = 0;
    int EpisodeId = 0;
    std::string PrefabFile;
    std::string Quote;
    bool IsAvailable = false;
};
BOOST_DESCRIBE_STRUCT(ChapterDB, (),
                      (Id, Name, ImageName, ExpReward, MoneyReward, UnlockCharacterGalleryExpReward,
                       UnlockCharacterGalleryMoneyReward, PlatinumKeyReward, PlatinumKeyReceivedExpReward,
                       PlatinumKeyReceivedMoneyReward, NumOfInventory, EpisodeId, PrefabFile, Quote, IsAvailable))

/// What unlocking a chapter costs.
struct ChapterUnlockPriceDB : JsonRecord<ChapterUnlockPriceDB> {
    int ChapterId = 0;
    narvelle::CurrencyType CurrencyType = narvelle::CurrencyType::None;
    double Price = 0;

    // As with episodes, the currency is not part of the key, so a chapter has one price that a
    // look-up can reach.
    RowKey Identity() const { return ChapterId; }
};
BOOST_DESCRIBE_STRUCT(ChapterUnlockPriceDB, (), (ChapterId, CurrencyType, Price))

/// Says that a character appears in a chapter.
struct ChapterCharacterDB : JsonRecord<ChapterCharacterDB> {
    int ChapterId = 0;
    int CharacterId = 0;

    // Neither number is unique alone: a chapter has many characters and a character many chapters.
    // The order counts, so {3, 7} is character 7 in chapter 3 and not the reverse.
    RowKey Identity() const { return {ChapterId, CharacterId}; }
};
BOOST_DESCRIBE_STRUCT(ChapterCharacterDB, (), (ChapterId, CharacterId))

struct ChapterSave : JsonRecord<ChapterSave> {
    int Id = 0;
    double Score = 0;
    // Rank and stars start at 1 while Score starts at 0, so a rank of 1 doesn't show by itself
    // that the chapter was played.
    int Rank = 1;
    int NumberStar = 1;
    bool Unlocked = false;
    bool Started = false;
    bool Completed = false;
    bool InventoryCollected = false;
    int LastSubChapterId = 0;
    std::string NarratorName;
    // The lone dot is the empty list: appending "3." and then "4." gives ".3.4.". With a dot on
    // both sides of each number, a search for ".4." finds 4 there but doesn't match inside ".14.".
    std::string History = ".";  ///< the completed sub-chapters, as in ".3.4."
    // True in a row that was just made, unlike the progress flags above, which start false.
    bool FirstLoad = true;
};
BOOST_DESCRIBE_STRUCT(ChapterSave, (),
                      (Id, Score, Rank, NumberStar, Unlocked, Started, Completed, InventoryCollected, LastSubChapterId,
                       NarratorName, History, FirstLoad))

/// One dialogue script of a chapter.
struct SubChapterDB : JsonRecord<SubChapterDB> {
    int Id = 0;
    std::string Name;
    int ChapterId = 0;
    std::string DialogueFile;
    narvelle::CurrencyType CurrencyType = narvelle::CurrencyType::None;
    double Price = 0;
    SubChapterType Type = SubChapterType::Normal;
};
BOOST_DESCRIBE_STRUCT(SubChapterDB, (), (Id, Name, ChapterId, DialogueFile, CurrencyType, Price, Type))

struct SubChapterSave : JsonRecord<SubChapterSave> {
    int Id = 0;
    bool Unlocked = false;
    bool Started = false;
    bool Completed = false;
};
BOOST_DESCRIBE_STRUCT(SubChapterSave, (), (Id, Unlocked, Started, Completed))

/// The price and the reward of one choice in a sub-chapter.
struct ChapterChoiceDB : JsonRecord<ChapterChoiceDB> {
    int ChoiceNumber = 0;
    int SubChapterId = 0;
    double Price = 0;
    narvelle::CurrencyType CurrencyType = narvelle::CurrencyType::None;
    int InventoryId = 0;
    double InventoryQty = 0;
    int RewardTemplateId = 0;

    // A choice number may repeat from one sub-chapter to the next, so the key needs both: {2, 15}
    // is choice 2 of sub-chapter 15. ChapterChoiceSave builds its key in the same order; keep the
    // two alike.
    RowKey Identity() const { return {ChoiceNumber, SubChapterId}; }
};
BOOST_DESCRIBE_STRUCT(ChapterChoiceDB, (),
                      (ChoiceNumber, SubChapterId, Price, CurrencyType, InventoryId, InventoryQty, RewardTemplateId))

/// How often a choice was taken.
struct ChapterChoiceSave : JsonRecord<ChapterChoiceSave> {
    int ChoiceNumber = 0;
    int SubChapterId = 0;
    // Starts at 0 in the row that GetChapterChoiceSave appends, so a choice that was merely looked
    // up still counts as never taken.
    int Count = 0;

    RowKey Identity() const { return {ChoiceNumber, SubChapterId}; }
};
BOOST_DESCRIBE_STRUCT(ChapterChoiceSave, (), (ChoiceNumber, SubChapterId, Count))

/// A priced choice that a dialogue script declared.
struct VideDialogueSave : JsonRecord<VideDialogueSave> {
    std::string Id;
    int ChoiceNumber = 0;
    double Price = 0;
    narvelle::CurrencyType CurrencyType = narvelle::CurrencyType::None;
    int Value = 0;
    double NumOfInventory = 0;
    int InventoryId = 0;
    int ChapterId = 0;
    // Filled in after the row has been added, so it is 0 until then and a look-up by the real
    // sub-chapter passes the row over.
    int SubChapterId = 0;
    bool Rewarded = false;
    bool Bought = false;
    bool Collected = false;  ///< its item was given in some play; unlike `Rewarded`, a replay keeps it

    // The sub-chapter stays out of the key because it changes while the row is already in its
    // list. The script's text Id and the choice number are set when the row is made.
    RowKey Identity() const { return {Id, ChoiceNumber}; }
};
BOOST_DESCRIBE_STRUCT(VideDialogueSave, (),
                      (Id, ChoiceNumber, Price, CurrencyType, Value, NumOfInventory, InventoryId, ChapterId,
                       SubChapterId, Rewarded, Bought, Collected))

}  // namespace narvelle
