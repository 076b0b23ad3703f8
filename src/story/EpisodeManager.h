#pragma once

#include "core/collections/IndexedList.h"
#include "core/engine/AbstractEngine.h"
#include "story/Episode.h"

namespace narvelle {

/// Holds the episodes of all stories and the current one, sells their unlocking, and follows the chapters to start and
/// complete them.
class EpisodeManager : public AbstractEngine<EpisodeManager> {
public:
    /// An episode opens once this many chapters of the one before it are in the history.
    static constexpr int kChaptersToUnlockNext = 5;

    void PreInit() override;
    void InitializeEngine() override;
    void StartEngine() override;

    /// In table order, across stories; "next" and "previous" follow it.
    const std::vector<Episode*>& Episodes() const { return _episodes.All(); }
    Episode* GetEpisode(int id) const { return _episodes.Find(id); }
    Episode* GetNextEpisode(int id) const { return Neighbour(Episodes(), GetEpisode(id), 1); }
    Episode* GetPreviousEpisode(int id) const { return Neighbour(Episodes(), GetEpisode(id), -1); }
    int CalcTotalCompleted() const { return CalcTotalCompleted(Episodes()); }
    int CalcTotalCompleted(const std::vector<Episode*>& list) const { return CountIf(list, &Episode::Completed); }
    /// The number of completed chapters in the episode of the last chapter event.
    int ChapterNumber() const { return _chapterNumber; }
    void AddChapter(Chapter* chapter);

    Episode* CurrentEpisode() const { return _currentEpisode; }
    Episode* GetCurrentEpisode() const { return _currentEpisode; }
    void SetCurrentEpisode(Episode* episode);

    bool Unlockable(const Episode* episode) const;
    /// Force waives the price, not the rule of `Unlockable`. An index picks the currency from the episode's prices.
    bool UnlockEpisode(Episode* episode, CurrencyType currency, bool force);
    bool UnlockEpisode(Episode* episode, int currencyTypeIndex, bool force);
    bool UnlockEpisode(int id, CurrencyType currency, bool force);
    bool UnlockEpisode(int id, int currencyTypeIndex, bool force);
    bool ForceUnlock(int id) { return UnlockEpisode(id, 0, true); }
    bool ForceUnlock(Episode* episode) { return UnlockEpisode(episode, 0, true); }

    Event<Episode*> OnEpisodeUnlocked;
    Event<Episode*> OnEpisodeStarted;
    Event<Episode*> OnEpisodeCompleted;
    /// Follows `OnEpisodeUnlocked`; the rewards are already paid.
    Event<Episode*> OnFetchReward;
    /// The completed episode is the last of the whole list.
    Event<> OnAllEpisodeCompleted;
    /// The old episode, which may be null, and the new one.
    Event<Episode*, Episode*> OnCurrentEpisodeChanged;

private:
    void createEpisodes();
    void followCurrentStory();
    Episode* findOrComplain(int id) const;
    bool buy(Episode* episode, CurrencyType currency);
    void onChapterStarted(Chapter* chapter);
    void onChapterCompleted(Chapter* chapter);

    IndexedList<Episode> _episodes;
    Episode* _currentEpisode = nullptr;
    int _chapterNumber = 0;
};

}  // namespace narvelle
