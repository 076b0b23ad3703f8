#pragma once

#include <functional>
#include <optional>

#include "core/collections/IndexedList.h"
#include "core/engine/AbstractEngine.h"
#include "story/Story.h"

namespace narvelle {

/// Holds every story and the current one, and follows the episodes to unlock, start and complete stories.
class StoryManager : public AbstractEngine<StoryManager> {
public:
    using FetchRateCallback = std::function<void(const StoryRate&)>;

    bool UseUpdate() const override { return true; }
    double UpdateInterval() const override { return 0.5; }
    void PreInit() override;
    void InitializeEngine() override;
    void StartEngine() override;

    /// In table order.
    const std::vector<Story*>& Stories() const { return _stories.All(); }
    Story* GetStory(int id) const { return _stories.Find(id); }
    Story* GetNextStory(int id) const { return Neighbour(Stories(), GetStory(id), 1); }
    Story* GetPreviousStory(int id) const { return Neighbour(Stories(), GetStory(id), -1); }
    int CalcTotalCompleted() const { return CalcTotalCompleted(Stories()); }
    int CalcTotalCompleted(const std::vector<Story*>& stories) const { return CountIf(stories, &Story::Completed); }
    /// The number of completed episodes in the story of the last episode event.
    int EpisodeNumber() const { return _episodeNumber; }
    void AddEpisode(Episode* episode);

    Story* CurrentStory() const { return _currentStory; }
    Story* GetCurrentStory() const { return _currentStory; }
    void SetCurrentStory(Story* story);

    bool Unlockable(const Story* story) const;
    bool UnlockStory(int id);
    bool UnlockStory(Story* story);
    bool StartStory(int id);
    bool StartStory(Story* story);

    /// True once the rating is on its way; `OnRate` tells how it went.
    bool Rate(int id, double rating);
    bool Rate(const Story* story, double rating) { return story && Rate(story->ID(), rating); }
    /// An id of 0 or less fetches every story. The callback, which may be empty, gets each summary that arrives.
    void FetchStoryRate(int id, FetchRateCallback onUpdated);
    void FetchStoryRate(const Story* story, FetchRateCallback onUpdated);

    /// A story's timeline by year; none for an unknown story.
    std::optional<std::vector<StoryBackground*>> GetStoryBackground(int storyID) const;
    StoryBackground* GetStoryBackground(int id, int storyID) const;

    Event<Story*> OnStoryUnlocked;
    Event<Story*> OnStoryStarted;
    Event<Story*> OnStoryCompleted;
    /// The completed story is the last of the list.
    Event<> OnAllStoryCompleted;
    /// The old story, which may be null, and the new one.
    Event<Story*, Story*> OnCurrentStoryChanged;
    /// The story, the rating and whether the server took it.
    Event<Story*, double, bool> OnRate;

private:
    void createStories();
    void logTimeline(const Story* story) const;
    void restoreCurrentStory();
    Story* findOrComplain(int id) const;
    void unlock(Story* story);
    /// The episode's story, if any, with its completed episodes counted into `EpisodeNumber`.
    Story* countEpisodesBeside(const Episode* episode);
    void onEpisodeUnlocked(Episode* episode);
    void onEpisodeStarted(Episode* episode);
    void onEpisodeCompleted(Episode* episode);

    IndexedList<Story> _stories;
    Story* _currentStory = nullptr;
    int _episodeNumber = 0;
};

}  // namespace narvelle
