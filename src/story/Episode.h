#pragma once

#include <memory>

#include "content/records/StoryRecords.h"
#include "economy/Price.h"
#include "economy/rewards/Reward.h"
#include "story/Playable.h"

namespace narvelle {

class Chapter;
class Story;

/// A run of chapters in a story. It is unlocked for a price and pays its rewards at that moment.
class Episode : public Playable<EpisodeDB, EpisodeSave> {
public:
    Episode(const EpisodeDB& db, EpisodeSave& saveData);

    int StoryID() const { return _db.StoryId; }
    Story* GetStory() const;
    narvelle::EpisodeType EpisodeType() const { return _db.EpisodeType; }
    const std::string& ImageName() const { return _db.ImageName; }
    bool IsAvailable() const { return _db.IsAvailable; }
    /// The content marks a story's first episode with a name that ends in "-1".
    bool IsFirstOfStory() const;

    int LastChapterID() const { return _saveData.LastChapterID; }
    void SetLastChapterID(int id) { _saveData.LastChapterID = id; }

    const std::vector<Chapter*>& Chapters() const { return _chapters; }
    /// Ignores a chapter of another episode.
    void AddChapter(Chapter* chapter);
    /// Chapters whose Completed flag is set. A chapter's reset clears that flag.
    int CalcTotalCompleted() const;
    /// Chapters in the history, which lasts.
    int CalcNumOfCompletedChapters() const;
    /// Chapters in the history or flagged.
    int CalcNumOfChaptersEverCompleted() const;

    const std::vector<Price>& Prices() const { return _prices; }
    void AddPrice(const EpisodeUnlockPriceDB& row) { _prices.emplace_back(row.CurrencyType, row.Price); }
    const Price* GetPrice(CurrencyType currency) const;
    const Price* GetPriceByIndex(int index) const;

    /// Pays the rewards the first time.
    void Unlock();
    void Start() { SetStarted(true); }
    void Complete() { SetCompleted(true); }

    std::string ToString() const;

    std::shared_ptr<Reward> ExpReward;
    std::shared_ptr<Reward> MoneyReward;

private:
    std::vector<Chapter*> _chapters;
    std::vector<Price> _prices;
};

}  // namespace narvelle
