/*
 * Builds the stories from the content and save rows, then moves them through unlocked, started and
 * completed as the episode events arrive. Each event recounts the completed episodes of the
 * episode's story, and that number decides whether the story changes state too. Direct calls by id
 * or pointer reach the same states, but go through checks first. The current story is stored with
 * the player by id, so that it can be found again after the list has been rebuilt. Ratings are
 * sent and fetched asynchronously and land in the story or in an event.
 */
#include "story/StoryManager.h"

#include "content/ContentErrors.h"
#include "content/DataManager.h"
#include "content/GameDBEngine.h"
#include "content/PlayerAccount.h"
#include "core/APITools.h"
#include "core/Accessor.h"
#include "core/Refuse.h"
#include "core/collections/Listing.h"
#include "economy/PlayerManager.h"
#include "platform/reflect/Reflect.h"
#include "story/EpisodeManager.h"

namespace narvelle {

G_ACCESSOR(Story, StoryManager);

void StoryManager::PreInit() {
    // Initialisation reads the player's last story id, so the player engine has to come first.
    InitializeAfter(G::Player());
    StartAfter(G::Episode());
    G::Episode()->OnEpisodeUnlocked.Resubscribe(this, &StoryManager::onEpisodeUnlocked);
    G::Episode()->OnEpisodeStarted.Resubscribe(this, &StoryManager::onEpisodeStarted);
    G::Episode()->OnEpisodeCompleted.Resubscribe(this, &StoryManager::onEpisodeCompleted);
    AbstractEngine::PreInit();
}

void StoryManager::InitializeEngine() {
    CDebug::Log("Try to initialize StoryManager...");
    if (!CanInitialize()) return;
    CDebug::Log("StoryManager Initialized...");
    // The order matters: the saved id is looked up in the list that has just been built.
    createStories();
    restoreCurrentStory();
    AbstractEngine::InitializeEngine();
}

void StoryManager::StartEngine() {
    CDebug::Log("Try to start StoryManager...");
    if (CanStart()) AbstractEngine::StartEngine();
}

void StoryManager::createStories() {
    CDebug::Log("CREATE STORY...");
    // The current story points into the list, so it is dropped before the list is cleared. The
    // next `SetCurrentStory` therefore reports a null old story.
    _currentStory = nullptr;
    _stories.Clear();
    const GameDB& db = *G::GameDB()->DB();
    // A story keeps references to its content row and save row, not copies, so both must outlive
    // it. The save lookup is dereferenced unchecked and must yield a row for each id.
    for (const StoryDB& row : db.Stories) _stories.Emplace(row.Id, row, *G::Data()->UserData.GetStorySave(row.Id));
    for (const StoryBackgroundDB& row : db.StoryBackgrounds) {
        if (Story* story = GetStory(row.StoryId)) {
            story->AddStoryBackground(std::make_unique<StoryBackground>(row));
        } else {
            ReportBadReference("StoryBackgrounds", row.Id, "StoryId", row.StoryId);
        }
    }
    // The rest only writes logs, so the sorting of timelines is spared when logging is off.
    if (!CDebug::IsEnabled()) return;
    for (const Story* story : Stories()) logTimeline(story);
    CDebug::LogWarning("StoryList[{}] ##################\n{}", Stories().size(), Listing(Stories()));
}

void StoryManager::logTimeline(const Story* story) const {
    std::string listing;
    // The optional is read without a test because the story passed in comes from the list itself.
    const auto timeline = GetStoryBackground(story->ID());
    for (const StoryBackground* entry : *timeline) listing += Format("[{}]{}\n", entry->Description(), entry);
    CDebug::LogWarning("StoryBackgroundList[{}] ##########\n{}", timeline->size(), listing);
}

void StoryManager::restoreCurrentStory() {
    if (Stories().empty()) return CDebug::LogError("No stories loaded !!!");
    Story* last = GetStory(G::Player()->LastStoryID());
    // An unknown saved id, such as that of a story no longer in the table, falls back to the first
    // story, whose id is then saved in its place.
    SetCurrentStory(last ? last : Stories().front());
}

void StoryManager::SetCurrentStory(Story* story) {
    // The new story is in place before the event is raised, so listeners that ask for the current
    // story get the new one. Null clears the current story without an event and leaves the saved
    // id alone. Setting the same story again saves the id but raises nothing.
    Story* old = std::exchange(_currentStory, story);
    if (!story) return;
    G::Player()->SetLastStoryID(story->ID());
    if (story == old) return;
    CDebug::Log("Story changed from '{}' to '{}'", old, story);
    OnCurrentStoryChanged.Raise(old, story);
}

void StoryManager::AddEpisode(Episode* episode) {
    if (Story* story = GetStory(episode->StoryID())) story->AddEpisode(episode);
}

Story* StoryManager::findOrComplain(int id) const {
    Story* story = GetStory(id);
    if (!story) CDebug::LogError("Story {} not found !!!", id);
    return story;
}

bool StoryManager::Unlockable(const Story* story) const {
    if (story->Unlocked()) return Refuse("Story '{}' already unlocked !!!", story->ID());
    // Ids below 2 need no predecessor. Any other story needs one before it in table order, and
    // only its presence is tested, not whether it is completed.
    if (story->ID() < 2 || GetPreviousStory(story->ID())) return true;
    return Refuse("Prev Story of '{}' is NULL !!!", story->ID());
}

bool StoryManager::UnlockStory(int id) {
    Story* story = findOrComplain(id);
    // An unknown id has been logged by now, so stopping here avoids a second message from the
    // pointer overload.
    return story && UnlockStory(story);
}

bool StoryManager::UnlockStory(Story* story) {
    if (!story) return Refuse("Story NULL !!!");
    CDebug::Log("UnlockStory({})", story->ID());
    if (!Unlockable(story)) return Refuse("Story '{}' can not be unlocked yet !!!", story->ID());
    unlock(story);
    return true;
}

void StoryManager::unlock(Story* story) {
    story->Unlock();
    // Listeners of this event still see the former current story; the switch comes after it.
    OnStoryUnlocked.Raise(story);
    SetCurrentStory(story);
}

bool StoryManager::StartStory(int id) {
    Story* story = findOrComplain(id);
    return story && StartStory(story);
}

bool StoryManager::StartStory(Story* story) {
    if (!story) return Refuse("Story NULL !!!");
    CDebug::Log("StartStory({})", story->ID());
    if (!story->Unlocked()) return Refuse("Story {} still locked !!!", story->Name());
    story->Start();
    // The switch precedes the event here, whereas `onEpisodeStarted` raises the event first.
    SetCurrentStory(story);
    OnStoryStarted.Raise(story);
    return true;
}

Story* StoryManager::countEpisodesBeside(const Episode* episode) {
    Story* story = GetStory(episode->StoryID());
    // For an unknown story the number of the previous event stays as it was.
    if (story) _episodeNumber = story->CalcTotalCompleted();
    return story;
}

void StoryManager::onEpisodeUnlocked(Episode* episode) {
    Story* story = countEpisodesBeside(episode);
    // While no episode of the story is completed, unlocking one unlocks the story as well. This
    // goes straight to `unlock`, so the rules of `Unlockable` do not apply.
    if (story && _episodeNumber == 0) unlock(story);
}

void StoryManager::onEpisodeStarted(Episode* episode) {
    Story* story = countEpisodesBeside(episode);
    // Once one episode is completed, starting further ones leaves the story's state and the
    // current story alone.
    if (!story || _episodeNumber != 0) return;
    story->Start();
    OnStoryStarted.Raise(story);
    SetCurrentStory(story);
}

void StoryManager::onEpisodeCompleted(Episode* episode) {
    Story* story = countEpisodesBeside(episode);
    if (!story) return;
    restoreCurrentStory();
    // The episode must already be flagged as completed when its event arrives, or the last one
    // would leave the count short: with 4 episodes, 3 stops here and 4 goes on.
    if (_episodeNumber != std::ssize(story->Episodes())) return;
    // The rewards are fetched before listeners hear of the completion.
    story->Complete();
    OnStoryCompleted.Raise(story);
    if (!GetNextStory(story->ID())) OnAllStoryCompleted.Raise();
}

bool StoryManager::Rate(int id, double rating) {
    Story* story = GetStory(id);
    // The result is passed on as `OnRate`, for failures as well; an unknown id returns false and
    // raises nothing.
    return story && story->Rate(rating, [this](bool success, Story* rated, double value) {
        OnRate.Raise(rated, value, success);
    });
}

void StoryManager::FetchStoryRate(const Story* story, FetchRateCallback onUpdated) {
    if (story) FetchStoryRate(story->ID(), std::move(onUpdated));
}

void StoryManager::FetchStoryRate(int id, FetchRateCallback onUpdated) {
    CDebug::LogError("StoryManager.FetchStoryRate({})", id);
    // One handler serves all the requests. It finds the story by the id in the reply, so replies
    // may arrive in any order.
    const auto onReply = Guard([this, onUpdated = std::move(onUpdated)](const APIResponse<StoryRate>& reply) {
        if (reply.ResponseCode != 0) {
            return CDebug::LogError("Failed to FetchRateList !!! : {}, {}", reply.ResponseDesc, reply.ResponseDetail);
        }
        Story* story = GetStory(reply.MessageBody.StoryId);
        if (!story) return CDebug::LogError("Failed to get story '{}' !!!", reply.MessageBody.StoryId);
        story->SetStoryRate(reply.MessageBody);
        if (onUpdated) onUpdated(reply.MessageBody);
    });
    for (const Story* story : Stories()) {
        // An id of 0 with three stories sends three requests, and the callback may run up to three
        // times. A positive id that matches no story sends none, and the callback is not run.
        if (id > 0 && story->ID() != id) continue;
        const StoryRateFetchRequest body{.StoryId = story->ID(), .UserName = PlayerAccount::UserName()};
        CDebug::LogError("StoryRateFetchRequest : {}", body);
        APITools::InvokeAPIAsync<StoryRateFetchRequest, StoryRate>(
            kStoryRateService, {.MessageType = "fetch", .MessageBody = body}, onReply);
    }
}

std::optional<std::vector<StoryBackground*>> StoryManager::GetStoryBackground(int storyID) const {
    const Story* story = GetStory(storyID);
    if (!story) return std::nullopt;
    // Sorts a copy, so the story's own list stays in table order.
    std::vector<StoryBackground*> timeline = story->StoryBackgrounds();
    std::ranges::stable_sort(timeline, StoryBackgroundComparer());
    return timeline;
}

StoryBackground* StoryManager::GetStoryBackground(int id, int storyID) const {
    const Story* story = GetStory(storyID);
    return story ? story->GetStoryBackground(id) : nullptr;
}

REFLECT(StoryManager) {
    PROPERTIES(Initialized, Started, Paused, Stories, CurrentStory, EpisodeNumber);
    METHODS(GetStory, GetNextStory, GetPreviousStory, GetCurrentStory);
    OVERLOAD(CalcTotalCompleted, int, () const);
    OVERLOAD(UnlockStory, bool, (int));
    OVERLOAD(StartStory, bool, (int));
    OVERLOAD(Rate, bool, (int, double));
    OVERLOAD(GetStoryBackground, std::optional<std::vector<StoryBackground*>>, (int) const);
    OVERLOAD(GetStoryBackground, StoryBackground*, (int, int) const);
}

}  // namespace narvelle
