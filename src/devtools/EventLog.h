/*
 * Declares free functions that a caller subscribes to an engine's event to have it logged, as the
 * Tester does with several of them. Their parameters are the event's own arguments, so most can be
 * handed to Subscribe as they are, with no lambda around them.
 */
#pragma once

#include "economy/rewards/Reward.h"

namespace narvelle {
// The signatures use these types by pointer or reference only, so a forward declaration is enough
// and including this header does not pull in the engines. Code that reads a member needs the
// type's own header.
class AudioSource;
class Chapter;
class CharExpression;
class Episode;
class Story;
class Trophy;
class Tutorial;
struct DownloadObject;
struct EventItem;
struct InviteResponse;
struct StatisticSave;
// With no base type named, a scoped enum is an int, which lets it be passed by value here before
// its enumerators are known. The definition must keep int, or the two declarations conflict.
enum class CurrencyType;
}  // namespace narvelle

/// The test driver's handlers that write an engine's event to the log. Subscribe one while looking into that engine.
namespace narvelle::EventLog {

// Economy
void onLevelUp(int level);
// The name is overloaded, so a bare EventLog::onLevelUp is ambiguous wherever the target type does
// not settle which one is meant.
void onLevelUp(int level, const RewardList& rewards, bool hasNext);
void onCurrencyChanged(double before, double after, CurrencyType type);
void onGameItemUpdate();
void onStatisticChanged(const StatisticSave* statistic, double value);
void onTrophyUpdated(const Trophy* trophy);
void onTrophyUnlocked(const Trophy* trophy);
void onAllInventoryCollected(const Chapter* chapter);
void onTutorialStarted(const Tutorial* tutorial);
void onTutorialCompleted(const Tutorial* tutorial);
void onBuyExpression(const CharExpression* expression);

// Story
void onChapterUnlocked(const Chapter* chapter);
void onChapterStarted(const Chapter* chapter);
void onChapterCompleted(const Chapter* chapter);
void onChapterFetchReward(const Chapter* chapter);
void onAllChapterCompleted();
void onStoryStarted(const Story* story);
void onStoryCompleted(const Story* story);
void onCurrentStoryChanged(const Story* from, const Story* to);
void onEpisodeUnlocked(const Episode* episode);
void onEpisodeStarted(const Episode* episode);
void onEpisodeCompleted(const Episode* episode);
void onEpisodeReward(const Episode* episode);
void onAllEpisodeCompleted();
void onCurrentEpisodeChanged(const Episode* from, const Episode* to);

// Downloads
void onDownloading(const DownloadObject* download);
void onDownloadCompleted(const DownloadObject* download);
void onRetry(const DownloadObject* download);
void onAllDownloadCompleted();
void onDownloadUpdate(int downloaded, int total);

// Music
/// Also seeks to 30 seconds before the end.
void onBGMPlay(AudioSource* source, bool finished, float position);
// The source is const here and in the next handler, so neither can seek as the play handler does.
void onBGMStop(const AudioSource* source, bool finished, float position);
void onBGMPlaying(const AudioSource* source, float position);

// Invitations and named events
void onInvite(bool success, const std::string& message, const InviteResponse& response);
void onFetchInviteReward(bool success, const std::string& message, const std::shared_ptr<Reward>& reward);
void onResetInvite(bool success, const std::string& message);
void onEventCalled(const EventItem* item);

}  // namespace narvelle::EventLog
