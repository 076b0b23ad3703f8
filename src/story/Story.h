#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "content/records/StoryRecords.h"
#include "core/collections/IndexedList.h"
#include "economy/rewards/Reward.h"
#include "platform/base/DateTime.h"
#include "story/Playable.h"
#include "story/StoryBackground.h"
#include "story/StoryRate.h"

namespace narvelle {

class Episode;

/// A story: its episodes, its timeline, its release date and the reward for completing it.
class Story : public Playable<StoryDB, StorySave> {
public:
    using RateCallback = std::function<void(bool success, Story* story, double rating)>;

    Story(const StoryDB& db, StorySave& saveData);

    const std::string& ImageName() const { return _db.ImageName; }
    const std::string& HeaderImageName() const { return _db.HeaderImageName; }
    bool IsAvailable() const { return _db.IsAvailable; }
    std::string Synopsis() const { return Localize(_db.Synopsis); }
    /// None when the row has no readable date.
    std::optional<DateTime> StartTime() const { return _startTime; }
    /// The row's own label, or else a countdown to the release; empty when the row has neither.
    std::string StartTimeLabel() const;

    int LastEpisodeID() const { return _saveData.LastEpisodeID; }
    void SetLastEpisodeID(int id) { _saveData.LastEpisodeID = id; }

    const std::vector<Episode*>& Episodes() const { return _episodes; }
    /// Ignores an episode of another story.
    void AddEpisode(Episode* episode);
    int CalcTotalCompleted() const;
    /// Completes the story when all of its episodes are completed.
    void UpdateStory();
    void Unlock() { SetUnlocked(true); }
    void Start() { SetStarted(true); }
    /// Pays the rewards the first time.
    void Complete();

    /// The player's own stars; 0 is not rated.
    float Rating() const { return _saveData.Rating; }
    void SetRating(float rating) { _saveData.Rating = rating; }
    /// The server's summary; none until a fetch has succeeded.
    const std::optional<narvelle::StoryRate>& StoryRate() const { return _storyRate; }
    void SetStoryRate(std::optional<narvelle::StoryRate> rate) { _storyRate = std::move(rate); }
    bool IsRated() const { return _storyRate && _storyRate->Rate > 0; }
    /// Sends a rating to the game server. The callback may be empty.
    bool Rate(double rating, RateCallback onCompleted);

    /// In table order.
    const std::vector<StoryBackground*>& StoryBackgrounds() const { return _backgrounds.All(); }
    /// Ignores an entry of another story.
    void AddStoryBackground(std::unique_ptr<StoryBackground> background);
    StoryBackground* GetStoryBackground(int id) const { return _backgrounds.Find(id); }
    int CalcNumOfStoryBackground() const { return static_cast<int>(StoryBackgrounds().size()); }
    void ClearStoryBackgrounds() { _backgrounds.Clear(); }

    std::string ToString() const;

    std::shared_ptr<Reward> ExpReward;
    std::shared_ptr<Reward> MoneyReward;

private:
    std::optional<DateTime> _startTime;
    std::optional<narvelle::StoryRate> _storyRate;
    std::vector<Episode*> _episodes;
    IndexedList<StoryBackground> _backgrounds;
};

}  // namespace narvelle
