#pragma once

#include "content/records/Record.h"

// The message bodies of the game server's "StoryRate" service.
namespace narvelle {

inline constexpr const char* kStoryRateService = "StoryRate";

/// One player's rating of one story.
struct StoryUserRate : JsonRecord<StoryUserRate> {
    int StoryId = 0;
    std::string UserName;
    double Rate = 0;
};
BOOST_DESCRIBE_STRUCT(StoryUserRate, (), (StoryId, UserName, Rate))

struct StoryRateFetchRequest : JsonRecord<StoryRateFetchRequest> {
    int StoryId = 0;
    std::string UserName;
};
BOOST_DESCRIBE_STRUCT(StoryRateFetchRequest, (), (StoryId, UserName))

/// A story's ratings as the server sums them up.
struct StoryRate : JsonRecord<StoryRate> {
    int StoryId = 0;
    double TotalRate = 0;
    double Rate = 0;
    double UserRate = 0;
    std::vector<StoryUserRate> StoryUserRateList;
};
BOOST_DESCRIBE_STRUCT(StoryRate, (), (StoryId, TotalRate, Rate, UserRate, StoryUserRateList))

}  // namespace narvelle
