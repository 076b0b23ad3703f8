/*
 * Builds the episodes from the content tables, keeps the current one in step with the current
 * story, and sells the locked ones. SetCurrentEpisode saves the choice in the story and raises the
 * event that makes the chapter manager select a chapter. In the other direction, chapter events
 * drive the start and completion of episodes. An episode is opened by progress in the one whose id
 * comes just before it, and even a forced unlock must meet that condition.
 */
#include "story/EpisodeManager.h"

#include "content/ContentErrors.h"
#include "content/DataManager.h"
#include "content/GameDBEngine.h"
#include "core/Accessor.h"
#include "core/Refuse.h"
#include "core/collections/Listing.h"
#include "economy/PlayerManager.h"
#include "platform/reflect/Reflect.h"
#include "story/ChapterManager.h"
#include "story/StoryManager.h"

namespace narvelle {

G_ACCESSOR(Episode, EpisodeManager);

void EpisodeManager::PreInit() {
    InitializeAfter(G::Story());
    StartAfter(G::Chapter());
    G::Story()->OnCurrentStoryChanged.Resubscribe(this, [this] {
        // A story change that comes before the episodes are built is ignored. InitializeEngine
        // follows the current story itself after building them.
        if (Initialized()) followCurrentStory();
    });
    G::Chapter()->OnChapterStarted.Resubscribe(this, &EpisodeManager::onChapterStarted);
    G::Chapter()->OnChapterCompleted.Resubscribe(this, &EpisodeManager::onChapterCompleted);
    AbstractEngine::PreInit();
}

void EpisodeManager::InitializeEngine() {
    CDebug::Log("Try to initialize EpisodeManager...");
    if (!CanInitialize()) return;
    CDebug::Log("EpisodeManager Initialized...");
    createEpisodes();
    followCurrentStory();
    AbstractEngine::InitializeEngine();
}

void EpisodeManager::StartEngine() {
    CDebug::Log("Try to start EpisodeManager...");
    if (CanStart()) AbstractEngine::StartEngine();
}

void EpisodeManager::createEpisodes() {
    // Cleared along with the list, so the first SetCurrentEpisode after a rebuild doesn't compare
    // with an episode of the earlier list.
    _currentEpisode = nullptr;
    _episodes.Clear();
    const GameDB& db = *G::GameDB()->DB();
    for (const EpisodeDB& row : db.Episodes) {
        Episode* episode = _episodes.Emplace(row.Id, row, *G::Data()->UserData.GetEpisodeSave(row.Id));
        if (!episode->GetStory()) ReportBadReference("Episodes", row.Id, "StoryId", row.StoryId);
        G::Story()->AddEpisode(episode);
        // A story's first episode is opened without a price, and unlocking pays its rewards. In
        // later runs the saved unlock skips this block, so the player's saved place isn't
        // overwritten.
        if (episode->IsFirstOfStory() && !episode->Unlocked()) {
            episode->Unlock();
            // Also stores the id in the episode's story, where followCurrentStory looks for it
            // right after the build.
            SetCurrentEpisode(episode);
        }
    }
    for (const EpisodeUnlockPriceDB& row : db.EpisodeUnlockPrices) {
        if (Episode* episode = GetEpisode(row.EpisodeId)) {
            episode->AddPrice(row);
        } else {
            ReportBadReference("EpisodeUnlockPrices", row.EpisodeId, "EpisodeId", row.EpisodeId);
        }
    }
    CDebug::LogWarning("EpisodeList[{}] ###########\n{}", Episodes().size(), Listing(Episodes()));
}

// Takes the story's saved episode if it still belongs there, otherwise the first one listed. A
// saved id of 6 that now names an episode of another story is not used. A missing story leaves the
// current episode unchanged.
void EpisodeManager::followCurrentStory() {
    const Story* story = G::Story()->CurrentStory();
    if (!story) return CDebug::LogError("Failed to get CurrentStory !!!");
    Episode* episode = GetEpisode(story->LastEpisodeID());
    // Newer content may have dropped the saved episode, or given its id to another story.
    if (!episode || episode->StoryID() != story->ID()) {
        episode = story->Episodes().empty() ? nullptr : story->Episodes().front();
    }
    if (!episode) CDebug::LogWarning("No episodes loaded for story '{}' !!!", story->ID());
    SetCurrentEpisode(episode);
}

// Selecting the same episode again saves its id but raises no event. Null clears the current
// episode silently and leaves the story's saved id alone.
void EpisodeManager::SetCurrentEpisode(Episode* episode) {
    Episode* old = std::exchange(_currentEpisode, episode);
    if (!episode) return;
    if (Story* story = episode->GetStory()) {
        // Saved before the event, so handlers find the story already pointing at the new episode.
        story->SetLastEpisodeID(episode->ID());
    } else {
        CDebug::LogError("Episode '{}' doesn't belong to any Story !!!", episode->ID());
    }
    if (episode == old) return;
    CDebug::Log("Episode changed from '{}' to '{}'", old, episode);
    OnCurrentEpisodeChanged.Raise(old, episode);
}

void EpisodeManager::AddChapter(Chapter* chapter) {
    // A chapter whose episode is unknown is passed over here. ChapterManager reports the bad
    // reference when it builds the chapter.
    if (Episode* episode = GetEpisode(chapter->EpisodeID())) episode->AddChapter(chapter);
}

Episode* EpisodeManager::findOrComplain(int id) const {
    Episode* episode = GetEpisode(id);
    if (!episode) CDebug::LogError("Episode {} Not found !!!", id);
    return episode;
}

bool EpisodeManager::Unlockable(const Episode* episode) const {
    const int id = episode->ID();
    if (episode->Unlocked()) return Refuse("Episode '{}' already unlocked !!!", id);
    // Ids below 2 need no progress elsewhere. For the others the previous episode is the one with
    // the id one lower, so episode 5 depends on episode 4, and a gap in the ids leads to a
    // refusal.
    if (id < 2) return true;
    const Episode* previous = GetEpisode(id - 1);
    if (!previous) return Refuse("Prev Episode of '{}' is NULL !!!", id);
    // Counts by the history, so chapters that were reset for another play still help to open the
    // next episode.
    const int completed = previous->CalcNumOfCompletedChapters();
    if (completed >= kChaptersToUnlockNext) return true;
    return Refuse("PrevEpisode[{}] of '{}' has insufficient number of completed chapter[{}] which is '{}' !!!",
                  previous->ID(), id, completed, kChaptersToUnlockNext);
}

bool EpisodeManager::UnlockEpisode(Episode* episode, CurrencyType currency, bool force) {
    CDebug::LogError("UnlockEpisode({})", episode);
    if (!episode) return Refuse("Episode NULL !!!");
    if (!Unlockable(episode)) return Refuse("Episode '{}' can not be unlocked yet !!!", episode->ID());
    if (force) {
        episode->Unlock();
    } else if (!buy(episode, currency)) {
        return false;
    }
    // Episode::Unlock has already paid the rewards, and a purchase has been charged, so both
    // events report a finished unlock. The current episode changes only after them.
    OnEpisodeUnlocked.Raise(episode);
    OnFetchReward.Raise(episode);
    SetCurrentEpisode(episode);
    return true;
}

bool EpisodeManager::buy(Episode* episode, CurrencyType currency) {
    const Price* price = episode->GetPrice(currency);
    // A missing row and a negative value both mean that the currency isn't accepted. A price of 0
    // passes.
    if (!price || price->Value() < 0) return Refuse("Episode[{}] has no price with type '{}'", episode->ID(), currency);
    if (!G::Player()->CheckFunds(currency, price->Value())) {
        return Refuse("UnlockEpisode.insufficient({}) : True", price->Value());
    }
    // Unlocking pays the episode's rewards before the price is taken. The funds were checked
    // above, so the money reward can't help to pay for the episode itself.
    episode->Unlock();
    G::Player()->AddCurrencyValue(currency, -price->Value());
    return true;
}

bool EpisodeManager::UnlockEpisode(Episode* episode, int currencyTypeIndex, bool force) {
    if (!episode) return Refuse("Episode NULL !!!");
    const Price* price = episode->GetPriceByIndex(currencyTypeIndex);
    const CurrencyType currency = price ? price->CurrencyType() : CurrencyType::None;
    // An index without a price gives None, which ends an ordinary purchase here. With force the
    // currency is never used, so the unlock goes on.
    return (force || currency != CurrencyType::None) && UnlockEpisode(episode, currency, force);
}

bool EpisodeManager::UnlockEpisode(int id, CurrencyType currency, bool force) {
    Episode* episode = findOrComplain(id);
    return episode && UnlockEpisode(episode, currency, force);
}

bool EpisodeManager::UnlockEpisode(int id, int currencyTypeIndex, bool force) {
    Episode* episode = findOrComplain(id);
    return episode && UnlockEpisode(episode, currencyTypeIndex, force);
}

void EpisodeManager::onChapterStarted(Chapter* chapter) {
    Episode* episode = chapter->GetEpisode();
    if (!episode) return;
    // This count goes by the flags that a chapter's reset clears. The episode is started only when
    // none of its chapters is flagged at this moment.
    _chapterNumber = episode->CalcTotalCompleted();
    if (_chapterNumber != 0) return;
    episode->Start();
    OnEpisodeStarted.Raise(episode);
    SetCurrentEpisode(episode);
}

void EpisodeManager::onChapterCompleted(Chapter* chapter) {
    Episode* episode = chapter->GetEpisode();
    if (!episode) return;
    // The flags alone would never add up: each chapter is reset as soon as its result has been shown.
    _chapterNumber = episode->CalcNumOfChaptersEverCompleted();
    // The chapter manager adds the chapter to the history before raising the event, so the one
    // just completed is included. In an episode of four chapters, the first three completions
    // return here and the fourth goes on.
    if (_chapterNumber != std::ssize(episode->Chapters())) return;
    episode->Complete();
    OnEpisodeCompleted.Raise(episode);
    if (!GetNextEpisode(episode->ID())) OnAllEpisodeCompleted.Raise();
}

REFLECT(EpisodeManager) {
    PROPERTIES(Initialized, Started, Paused, Episodes, CurrentEpisode, ChapterNumber);
    METHODS(GetEpisode, GetNextEpisode, GetPreviousEpisode, GetCurrentEpisode);
    OVERLOAD(CalcTotalCompleted, int, () const);
    // The overloads that take an Episode pointer or a price index are not listed. Unlocking goes
    // by episode id here.
    OVERLOAD(UnlockEpisode, bool, (int, CurrencyType, bool));
    OVERLOAD(ForceUnlock, bool, (int));
}

}  // namespace narvelle
