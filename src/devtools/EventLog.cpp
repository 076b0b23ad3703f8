/*
 * Writes game events to the log, one handler per event, with the values that came with it. The
 * lines use the Error level for ordinary events too, so their level does not mean that something
 * failed. Chapter events go through LogChapterEvent, which adds the current progress and the
 * player's currencies. Most handlers only report, but onBGMPlay also moves the playback position.
 */
#include "devtools/EventLog.h"

#include "audio/SoundManager.h"
#include "characters/CharExpression.h"
#include "content/DownloadObject.h"
#include "core/Redacted.h"
#include "core/collections/Listing.h"
#include "core/engine/EventItem.h"
#include "core/time/ODateTime.h"
#include "economy/PlayerManager.h"
#include "economy/shop/GameItemManager.h"
#include "economy/trophies/Trophy.h"
#include "economy/tutorials/Tutorial.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "services/account/InviteManager.h"
#include "story/ChapterManager.h"
#include "story/EpisodeManager.h"
#include "story/StoryManager.h"

namespace narvelle::EventLog {
namespace {

// Gives 0 for a null item, so a line can still be written when there is no current story, episode
// or chapter.
template <class T>
int IdOf(const T* item) {
    return item ? item->ID() : 0;
}

// The ID in round brackets belongs to the event, while those in square brackets are whatever is
// current when the line is written, so the two chapters may differ. The player has to exist, as
// its currencies are read directly.
void LogChapterEvent(std::string_view name, const Chapter* chapter) {
    const PlayerManager* player = G::Player();
    Log::Error("{}({}) [Story : {}, Episode : {}, Chapter : {}] [VadUzid : {}, Key : {}, Money : {}]", name,
               IdOf(chapter), IdOf(G::Story()->CurrentStory()), IdOf(G::Episode()->CurrentEpisode()),
               IdOf(G::Chapter()->CurrentChapter()), player->VadUzid(), player->Key(), player->Money());
}

}  // namespace

void onLevelUp(int level) { Log::Error("Level up to : {}", level); }

// Shares its name with the shorter form above, so code that takes the address of onLevelUp has to
// make clear which signature it means.
void onLevelUp(int level, const RewardList& rewards, bool hasNext) {
    Log::Error("OnLEVELUP : {}, {}\n{}", level, hasNext, Listing(rewards));
}

void onCurrencyChanged(double before, double after, CurrencyType type) {
    Log::Error("Currency Changed : {} {} -> {}", type, before, after);
}

// Reports game item 1 only, together with the time, whichever item the update was about.
void onGameItemUpdate() { Log::Error("Now : {}\n{}", ODateTime::Now(), G::GameItem()->GetGameItem(1)); }

void onStatisticChanged(const StatisticSave* statistic, double value) {
    Log::Error("onStatisticChanged : {}, {}", statistic, value);
}

// Like most handlers here, it hands the pointer to the log and reads no field itself, so the
// formatter decides what is shown.
void onTrophyUpdated(const Trophy* trophy) { Log::Error("onTrophyUpdated : {}", trophy); }

void onTrophyUnlocked(const Trophy* trophy) { Log::Error("onTrophyUnlocked : {}", trophy); }

void onAllInventoryCollected(const Chapter* chapter) { Log::Error("onAllInventoryCollected : {}", chapter); }

void onTutorialStarted(const Tutorial* tutorial) { Log::Error("onTutorialStarted : {}", tutorial); }

void onTutorialCompleted(const Tutorial* tutorial) { Log::Error("onTutorialCompleted : {}", tutorial); }

void onBuyExpression(const CharExpression* expression) { Log::Error("onBuyExpression : {}", expression); }

void onChapterUnlocked(const Chapter* chapter) { LogChapterEvent("onChapterUnlocked", chapter); }

void onChapterStarted(const Chapter* chapter) { LogChapterEvent("onChapterStarted", chapter); }

void onChapterCompleted(const Chapter* chapter) { LogChapterEvent("onChapterCompleted", chapter); }

void onChapterFetchReward(const Chapter* chapter) { LogChapterEvent("onChapterFetchReward", chapter); }

// No single chapter belongs to this event, so null is passed and the ID in round brackets is 0.
void onAllChapterCompleted() { LogChapterEvent("onAllChapterCompleted", nullptr); }

void onStoryStarted(const Story* story) { Log::Error("onStoryStarted : {}", story); }

void onStoryCompleted(const Story* story) { Log::Error("onStoryCompleted : {}", story); }

// The story being left comes first and the new one second; onCurrentEpisodeChanged keeps the same
// order.
void onCurrentStoryChanged(const Story* from, const Story* to) {
    Log::Error("onCurrentStoryChanged : {}, {}", from, to);
}

void onEpisodeUnlocked(const Episode* episode) { Log::Error("onEpisodeUnlocked : {}", episode); }

void onEpisodeStarted(const Episode* episode) { Log::Error("onEpisodeStarted : {}", episode); }

void onEpisodeCompleted(const Episode* episode) { Log::Error("onEpisodeCompleted : {}", episode); }

void onEpisodeReward(const Episode* episode) { Log::Error("onEpisodeReward : {}", episode); }

void onAllEpisodeCompleted() { Log::Error("onAllEpisodeCompleted"); }

void onCurrentEpisodeChanged(const Episode* from, const Episode* to) {
    Log::Error("onCurrentEpisodeChanged : {}, {}", from, to);
}

void onDownloading(const DownloadObject* download) { Log::Error("onDownloading : {}", download); }

void onDownloadCompleted(const DownloadObject* download) { Log::Error("onDownloadCompleted : {}", download); }

void onRetry(const DownloadObject* download) { Log::Error("onRetry : {}", download); }

void onAllDownloadCompleted() { Log::Error("onAllDownloadCompleted"); }

void onDownloadUpdate(int downloaded, int total) { Log::Error("onDownloadUpdate : {}, {}", downloaded, total); }

// Changes what is heard: after logging, it jumps to 30 seconds before the end of the clip, so the
// end of a track comes up quickly.
void onBGMPlay(AudioSource* source, bool finished, float position) {
    Log::Error("onBGMPlay : {}, {}, {}", source->Clip(), finished, position);
    // A clip of 180 seconds starts at 150. One of 20 seconds would give -10, so the max starts it
    // at 0. Without a clip there is no seek.
    if (source->Clip()) G::Sound()->Seek(std::max(0.0f, source->Clip()->Length() - 30));
}

void onBGMStop(const AudioSource* source, bool finished, float position) {
    Log::Error("onBGMStop : {}, {}, {}", source->Clip(), finished, position);
}

void onBGMPlaying(const AudioSource* source, float position) {
    Log::Error("onBGMPlaying : {}, {}", source->Clip(), position);
}

// The response is turned into JSON text, so its contents appear in the log and not just a pointer
// or a type.
void onInvite(bool success, const std::string& message, const InviteResponse& response) {
    Log::Error("onInvite : {}, {}, {}", success, message, Json::ToString(response));
}

// The shared pointer comes by reference and is only logged, so no share of the reward is kept
// here.
void onFetchInviteReward(bool success, const std::string& message, const std::shared_ptr<Reward>& reward) {
    Log::Error("onFetchInviteReward : {}, {}, {}", success, message, reward);
}

void onResetInvite(bool success, const std::string& message) { Log::Error("onResetInvite : {}, {}", success, message); }

// The item goes through Redacted before it reaches the log, unlike the values in the other
// handlers; keep that wrapper when changing the message.
void onEventCalled(const EventItem* item) { Log::Error("onEventCalled : {}", Redacted(item)); }

}  // namespace narvelle::EventLog
