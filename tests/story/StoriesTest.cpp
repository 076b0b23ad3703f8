/*
 * Checks single rules of stories and episodes: which ones open, when a story can start, how its
 * release label reads, how its timeline is sorted, and how ratings travel to the server and back.
 * A test that needs other content edits the rows in `db` before `Begin`, and then asks the engines
 * through `G`.
 */
#include "core/time/ODateTime.h"
#include "support/StoryTest.h"

namespace narvelle {
namespace {

using Stories = StoryTest;
using testing::ElementsAre;

// The part after the last dash must be exactly "1": "a-b-1" opens, while "a-11", "a-01" and the
// undashed "a1" stay locked.
TEST_F(Stories, OnlyANameThatEndsInOneOpensAnEpisode) {
    const std::pair<const char*, bool> names[] = {
        {"1", true}, {"a-b-1", true}, {"a-11", false}, {"a-01", false}, {"a1", false}};
    int id = 10;
    for (const auto& [name, opens] : names) db.Episodes.Add({.Id = id++, .Name = name, .StoryId = 2});
    Begin();
    // The ids were handed out from 10 in array order, so the same count finds each name's episode
    // again.
    id = 10;
    for (const auto& [name, opens] : names) EXPECT_EQ(G::Episode()->GetEpisode(id++)->Unlocked(), opens) << name;
}

TEST_F(Stories, AStoryIsUnlockedOnceAndStartedOnlyWhenUnlocked) {
    Begin();
    EXPECT_FALSE(G::Story()->StartStory(2));
    EXPECT_FALSE(G::Story()->UnlockStory(99));
    EXPECT_EQ(G::Story()->CurrentStory()->ID(), 1);
    EXPECT_TRUE(G::Story()->UnlockStory(2));
    EXPECT_FALSE(G::Story()->UnlockStory(2));
    EXPECT_TRUE(G::Story()->StartStory(2));
    EXPECT_EQ(G::Episode()->CurrentEpisode()->ID(), 3);
}

TEST_F(Stories, TheReleaseLabelCountsDownInItsLargestUnit) {
    const DateTime release(2040, 1, 1);
    db.Stories[0].StartTime = db.Stories[1].StartTime = release.ToString(kContentTimePattern);
    db.Stories[1].StartTimeLabel = "Soon";
    Begin();
    constexpr double kHour = 3600, kDay = 24 * kHour;
    const std::pair<double, const char*> cases[] = {{360 * kDay, "1 years left..."},    {59 * kDay, "1 months left..."},
                                                    {13 * kDay, "1 weeks left..."},     {6 * kDay, "6 days left..."},
                                                    {23.5 * kHour, "23 hours left..."}, {119, "1 minutes left..."},
                                                    {0.5, "0 seconds left..."},         {0, "Already started !!!"}};
    for (const auto& [secondsLeft, label] : cases) {
        // Shifts the game's clock so that it reads `secondsLeft` before the release. Counts are
        // cut, not rounded: 119 seconds are 1 minute, and 23.5 hours are 23.
        ODateTime::SetWrapTime(release.AddSeconds(-secondsLeft) - DateTime::Now());
        EXPECT_EQ(G::Story()->GetStory(1)->StartTimeLabel(), label);
    }
    // A label in the row wins over the countdown, even now that the release time is reached.
    EXPECT_EQ(G::Story()->GetStory(2)->StartTimeLabel(), "Soon");
}

TEST_F(Stories, TheTimelineRunsByYearThenById) {
    db.StoryBackgrounds = {{.Id = 4, .Year = 1850, .StoryId = 1},
                           {.Id = 9, .Year = 1790, .StoryId = 1},
                           {.Id = 2, .Year = 1850, .StoryId = 1}};
    Begin();
    EXPECT_THAT(IDs(*G::Story()->GetStoryBackground(1)), ElementsAre(9, 2, 4));
    // The story's own list keeps the row order; only the timeline is sorted, with the two rows of
    // 1850 settled by id.
    EXPECT_THAT(IDs(G::Story()->GetStory(1)->StoryBackgrounds()), ElementsAre(4, 9, 2));
    EXPECT_TRUE(G::Story()->GetStoryBackground(2)->empty());
    EXPECT_FALSE(G::Story()->GetStoryBackground(99));
}

TEST_F(Stories, RatingsGoToTheServerAndSummariesLandOnTheStoryTheyName) {
    Begin();
    G::Data()->UserData.User.UserName = "guest7";
    std::vector<bool> outcomes;
    G::Story()->OnRate.Subscribe(this, [&](Story*, double, bool success) { outcomes.push_back(success); });
    EXPECT_FALSE(G::Story()->Rate(99, 4));
    EXPECT_TRUE(G::Story()->Rate(2, 4.5));
    EXPECT_THAT(
        Answer("StoryRate", "{}"),
        testing::HasSubstr(R"("MessageType":"rate","MessageBody":{"StoryId":2,"UserName":"guest7","Rate":4.5})"));
    EXPECT_TRUE(G::Story()->Rate(2, 1));
    Answer("StoryRate", "");
    // Two outcomes for three calls: the unknown story 99 is refused by the return value alone, and
    // an empty answer counts as a failure.
    EXPECT_THAT(outcomes, ElementsAre(true, false));

    std::vector<int> fetched;
    G::Story()->FetchStoryRate(0, [&](const StoryRate& rate) { fetched.push_back(rate.StoryId); });
    Answer("StoryRate", R"({"MessageBody":{"StoryId":2,"Rate":3}})");
    Answer("StoryRate", R"({"ResponseCode":4,"MessageBody":{"StoryId":1,"Rate":3}})");
    // The fetch named no story, so the reply's StoryId decides where the summary lands. The reply
    // with ResponseCode 4 reaches neither the callback nor story 1.
    EXPECT_THAT(fetched, ElementsAre(2));
    EXPECT_TRUE(G::Story()->GetStory(2)->IsRated());
    EXPECT_FALSE(G::Story()->GetStory(1)->IsRated());
}

}  // namespace
}  // namespace narvelle
