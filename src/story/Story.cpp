/*
 * Carries a story's state, from its construction on a content row and a save row to the payment
 * for completing it. The constructor marks the rewards and reads the release date, which the start
 * label later counts down to. Episodes and timeline entries are handed in afterwards, and those
 * with another story's id are turned away. Completion is judged by counting completed episodes,
 * and the saved flag keeps the rewards from being paid twice. Ratings go to the server, and the
 * outcome comes back through a callback.
 */
#include "story/Story.h"

#include "content/ContentErrors.h"
#include "content/PlayerAccount.h"
#include "core/APITools.h"
#include "core/CDebug.h"
#include "core/time/ODateTime.h"
#include "economy/rewards/RewardFactory.h"
#include "platform/reflect/Reflect.h"
#include "story/Episode.h"

namespace narvelle {
namespace {

// Shows the largest unit that fits, rounded down, with a month taken as 30 days. So 400 days make
// 13 months and read "1 years left...", while 29 days read "4 weeks left...".
std::string Countdown(TimeSpan left) {
    if (left <= TimeSpan()) return "Already started !!!";
    const int days = left.Days();
    const int months = days / 30;
    if (months >= 12) return Format("{} years left...", months / 12);
    if (months >= 1) return Format("{} months left...", months);
    if (days >= 7) return Format("{} weeks left...", days / 7);
    if (days >= 1) return Format("{} days left...", days);
    if (left.Hours() >= 1) return Format("{} hours left...", left.Hours());
    if (left.Minutes() >= 1) return Format("{} minutes left...", left.Minutes());
    return Format("{} seconds left...", left.Seconds());
}

}  // namespace

Story::Story(const StoryDB& db, StorySave& saveData)
    : Playable(db, saveData),
      ExpReward(RewardFactory::CreateReward(RewardType::Exp, db.ExpReward)),
      MoneyReward(RewardFactory::CreateReward(RewardType::Money, db.MoneyReward)) {
    // The reward objects are new with each Story, so their paid mark is taken from the saved flag.
    ExpReward->SetRewarded(Completed());
    MoneyReward->SetRewarded(Completed());
    if (!db.StartTime.empty()) _startTime = ReadRowDate("Stories", db.Id, db.StartTime);
}

std::string Story::StartTimeLabel() const {
    if (!_db.StartTimeLabel.empty()) return Localize(_db.StartTimeLabel);
    return _startTime ? Countdown(*_startTime - ODateTime::Now()) : "";
}

void Story::AddEpisode(Episode* episode) {
    if (episode->StoryID() == ID()) _episodes.push_back(episode);
}

int Story::CalcTotalCompleted() const { return CountIf(_episodes, &Episode::Completed); }

// A story without episodes passes too, since 0 equals 0.
void Story::UpdateStory() {
    if (CalcTotalCompleted() == std::ssize(_episodes)) Complete();
}

void Story::Complete() {
    if (Completed()) return;
    // The flag is set before the rewards are fetched, so a nested call returns at the check above.
    SetCompleted(true);
    ExpReward->FetchReward();
    MoneyReward->FetchReward();
}

bool Story::Rate(double rating, RateCallback onCompleted) {
    CDebug::LogError("Story.Rate({})", rating);
    const StoryUserRate body{.StoryId = ID(), .UserName = PlayerAccount::UserName(), .Rate = rating};
    CDebug::LogError("StoryUserRate : {}", body);
    APITools::InvokeAPIAsync<StoryUserRate, NoBody>(
        kStoryRateService, {.MessageType = "rate", .MessageBody = body},
        Guard([this, rating, onCompleted = std::move(onCompleted)](const APIResponse<NoBody>& reply) {
            // A response code of 0 is success. The player's own saved `Rating` is not touched
            // here.
            const bool success = reply.ResponseCode == 0;
            if (onCompleted) onCompleted(success, this, rating);
            CDebug::LogError("OnRate : {}", success);
        }));
    return true;
}

void Story::AddStoryBackground(std::unique_ptr<StoryBackground> background) {
    // The id is read first because the order in which arguments are evaluated is not fixed, and
    // the move could empty the pointer before the id was read.
    const int id = background->ID();
    if (background->StoryID() == ID()) _backgrounds.Add(id, std::move(background));
}

std::string Story::ToString() const {
    return Format("Story ### [{}] \nStoryDB : {}\nStorySave : {}\nStoryBackgrounds : {}", StartTimeLabel(), _db,
                  _saveData, CalcNumOfStoryBackground());
}

REFLECT(Story) {
    PROPERTIES(ID, Name, Unlocked, Started, Completed, ImageName, HeaderImageName, IsAvailable, Synopsis, StartTime,
               StartTimeLabel, LastEpisodeID, Episodes, Rating, StoryRate, IsRated, StoryBackgrounds);
    FIELDS(ExpReward, MoneyReward);
    METHODS(CalcTotalCompleted, UpdateStory, Unlock, Start, Complete, GetStoryBackground, CalcNumOfStoryBackground,
            ToString);
}

REFLECT(StoryRate) { RECORD_FIELDS(); }

}  // namespace narvelle
