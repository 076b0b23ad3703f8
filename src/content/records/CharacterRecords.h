#pragma once

#include "content/records/CurrencyType.h"
#include "content/records/Record.h"

// The database and save rows of the cast and its votes.
namespace narvelle {

/// A character's element.
enum class CharType { Unknown, Fire, Nature, Nebula, Sun, Water };
BOOST_DESCRIBE_ENUM(CharType, Unknown, Fire, Nature, Nebula, Sun, Water)

enum class ExpressionType { Default, Normal, Inventory };
BOOST_DESCRIBE_ENUM(ExpressionType, Default, Normal, Inventory)

/// A member of the cast.
struct CharacterDB : JsonRecord<CharacterDB> {
    int Id = 0;
    std::string FirstName;
    std::string LastName;
    std::string Description;
    CharType Type = CharType::Unknown;
};
BOOST_DESCRIBE_STRUCT(CharacterDB, (), (Id, FirstName, LastName, Description, Type))

struct CharacterSave : JsonRecord<CharacterSave> {
    int Id = 0;
    int ExpressionId = 0;
    int UnlockedOnChapterId = 0;
};
BOOST_DESCRIBE_STRUCT(CharacterSave, (), (Id, ExpressionId, UnlockedOnChapterId))

/// The ring around the portraits of one `CharType`.
struct CharacterCircleDB : JsonRecord<CharacterCircleDB> {
    int Id = 0;
    std::string Color;
    std::string Icon;
};
BOOST_DESCRIBE_STRUCT(CharacterCircleDB, (), (Id, Color, Icon))

/// One picture of a character.
struct ExpressionDB : JsonRecord<ExpressionDB> {
    int Id = 0;
    std::string Name;
    int CharId = 0;
    int AppearanceId = 0;
    std::string BundleName;
    std::string AssetName;
    int ChapterId = 0;
    double Price = 0;
    narvelle::CurrencyType CurrencyType = narvelle::CurrencyType::None;
};
BOOST_DESCRIBE_STRUCT(ExpressionDB, (),
                      (Id, Name, CharId, AppearanceId, BundleName, AssetName, ChapterId, Price, CurrencyType))

/// What an expression of one type costs.
struct ExpressionPriceDB : JsonRecord<ExpressionPriceDB> {
    narvelle::ExpressionType ExpressionType = narvelle::ExpressionType::Default;
    narvelle::CurrencyType CurrencyType = narvelle::CurrencyType::None;
    double Price = 0;

    RowKey Identity() const { return static_cast<int>(ExpressionType); }
};
BOOST_DESCRIBE_STRUCT(ExpressionPriceDB, (), (ExpressionType, CurrencyType, Price))

struct ExpressionSave : JsonRecord<ExpressionSave> {
    int Id = 0;
    bool Bought = false;
};
BOOST_DESCRIBE_STRUCT(ExpressionSave, (), (Id, Bought))

/// A category that characters are voted for in.
struct VoteDB : JsonRecord<VoteDB> {
    int Id = 0;
    std::string Name;
    std::string Title;
    std::string Description;
};
BOOST_DESCRIBE_STRUCT(VoteDB, (), (Id, Name, Title, Description))

/// A ticket that is spent on a number of votes.
struct VotingTicketDB : JsonRecord<VotingTicketDB> {
    int Id = 0;
    std::string Name;
    double Price = 0;
    narvelle::CurrencyType CurrencyType = narvelle::CurrencyType::None;
    int NumOfVote = 0;
};
BOOST_DESCRIBE_STRUCT(VotingTicketDB, (), (Id, Name, Price, CurrencyType, NumOfVote))

struct VotingTicketSave : JsonRecord<VotingTicketSave> {
    int Id = 0;
    int NumOfTicket = 0;
};
BOOST_DESCRIBE_STRUCT(VotingTicketSave, (), (Id, NumOfTicket))

/// A span of time over which votes are counted.
struct VotingPeriodeDB : JsonRecord<VotingPeriodeDB> {
    int Id = 0;
    std::string Name;
    std::string StartTime;  ///< see kContentTimePattern
    std::string EndTime;
};
BOOST_DESCRIBE_STRUCT(VotingPeriodeDB, (), (Id, Name, StartTime, EndTime))

/// A character's votes in one category and period. Period 0 is all time.
struct CharacterVoteSave : JsonRecord<CharacterVoteSave> {
    std::string Id;
    int CharacterId = 0;
    int VoteId = 0;
    int VotingPeriodeId = 0;
    int NumOfVote = 0;
    double VoteTime = 0;  ///< of the last vote, in ticks

    RowKey Identity() const { return {CharacterId, VoteId, VotingPeriodeId}; }
};
BOOST_DESCRIBE_STRUCT(CharacterVoteSave, (), (Id, CharacterId, VoteId, VotingPeriodeId, NumOfVote, VoteTime))

/// A character's votes in one chapter.
struct ChapterCharacterVoteSave : JsonRecord<ChapterCharacterVoteSave> {
    std::string Id;
    int CharacterId = 0;
    int ChapterId = 0;
    int NumOfVote = 0;

    RowKey Identity() const { return {CharacterId, ChapterId}; }
};
BOOST_DESCRIBE_STRUCT(ChapterCharacterVoteSave, (), (Id, CharacterId, ChapterId, NumOfVote))

/// The texts of a character card.
struct CharacterCardData {
    std::string name;
    std::string type;
    std::string description;
};
BOOST_DESCRIBE_STRUCT(CharacterCardData, (), (name, type, description))

struct CharacterCardDB {
    std::vector<CharacterCardData> listCharacterCard;
};
BOOST_DESCRIBE_STRUCT(CharacterCardDB, (), (listCharacterCard))

}  // namespace narvelle
