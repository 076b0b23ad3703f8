#pragma once

#include "content/records/Record.h"

// The game server's services for characters, and the message bodies of the ratings.
namespace narvelle {

inline constexpr const char* kCharacterVoteService = "CharacterVote";
inline constexpr const char* kCharacterRateService = "CharacterRate";

/// One player's rating of one character.
struct CharacterUserRate : JsonRecord<CharacterUserRate> {
    int CharacterId = 0;
    std::string UserName;
    double Rate = 0;
};
BOOST_DESCRIBE_STRUCT(CharacterUserRate, (), (CharacterId, UserName, Rate))

struct CharacterRateFetchRequest : JsonRecord<CharacterRateFetchRequest> {
    int CharacterId = 0;
    std::string UserName;
};
BOOST_DESCRIBE_STRUCT(CharacterRateFetchRequest, (), (CharacterId, UserName))

/// A character's ratings as the server sums them up.
struct CharacterRate : JsonRecord<CharacterRate> {
    int CharacterId = 0;
    double TotalRate = 0;
    double Rate = 0;
    double UserRate = 0;
    std::vector<CharacterUserRate> CharacterUserRateList;
};
BOOST_DESCRIBE_STRUCT(CharacterRate, (), (CharacterId, TotalRate, Rate, UserRate, CharacterUserRateList))

using CharacterRateRateRequest = CharacterUserRate;
using CharacterRateFetchResponse = CharacterRate;

}  // namespace narvelle
