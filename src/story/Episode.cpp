/*
 * Holds an episode's chapters and prices and pays its experience and money rewards when it is
 * unlocked. Completion is counted in two ways, by the flags that a chapter's reset clears and by
 * the chapter manager's lasting history, and callers must choose the count that suits them.
 */
#include "story/Episode.h"

#include "core/CDebug.h"
#include "core/G.h"
#include "economy/PlayerManager.h"
#include "economy/rewards/RewardFactory.h"
#include "platform/reflect/Reflect.h"
#include "story/ChapterManager.h"
#include "story/StoryManager.h"

namespace narvelle {

Episode::Episode(const EpisodeDB& db, EpisodeSave& saveData)
    : Playable(db, saveData),
      ExpReward(RewardFactory::CreateReward(RewardType::Exp, db.ExpReward)),
      MoneyReward(RewardFactory::CreateReward(RewardType::Money, db.MoneyReward)) {
    ExpReward->SetRewarded(Completed());
    MoneyReward->SetRewarded(Completed());
}

Story* Episode::GetStory() const { return G::Story()->GetStory(StoryID()); }

// The whole last part must be "1": "2-1" is a first episode, "2-11" is not.
bool Episode::IsFirstOfStory() const { return Strings::Split(Name(), "-").back() == "1"; }

void Episode::AddChapter(Chapter* chapter) {
    if (chapter->EpisodeID() == ID()) _chapters.push_back(chapter);
}

int Episode::CalcTotalCompleted() const { return G::Chapter()->CalcTotalCompleted(_chapters); }

int Episode::CalcNumOfCompletedChapters() const {
    return CountIf(_chapters, [](const Chapter* chapter) { return G::Chapter()->HasCompleted(chapter); });
}

int Episode::CalcNumOfChaptersEverCompleted() const {
    // A chapter that is both flagged and in the history counts once, so the result can't exceed
    // the number of chapters.
    return CountIf(_chapters,
                   [](const Chapter* chapter) { return chapter->Completed() || G::Chapter()->HasCompleted(chapter); });
}

// Returns the first match, or null when the episode isn't sold in that currency. The pointer leads
// into the vector, so a later AddPrice may invalidate it.
const Price* Episode::GetPrice(CurrencyType currency) const {
    const auto found = std::ranges::find(_prices, currency, &Price::CurrencyType);
    return found != _prices.end() ? &*found : nullptr;
}

const Price* Episode::GetPriceByIndex(int index) const {
    // The size is taken as signed, so both comparisons work on signed numbers. An index of -1 or
    // one past the end gives null.
    return index >= 0 && index < std::ssize(_prices) ? &_prices[index] : nullptr;
}

void Episode::Unlock() {
    if (Unlocked()) return;
    // Set before the rewards are fetched, so a further call returns at the check above and pays
    // nothing.
    SetUnlocked(true);
    ExpReward->FetchReward();
    MoneyReward->FetchReward();
    CDebug::Log("Episode.Unlock() : {}, {}", G::Player()->Exp(), G::Player()->Money());
}

std::string Episode::ToString() const {
    std::vector<std::string> prices;
    for (const Price& price : _prices) prices.push_back(price.ToString());
    return Format("Episode ### \nEpisodeDB : {}\nEpisodeSave : {}\nPrices : [{}]", _db, _saveData,
                  Strings::Join(prices, ","));
}

REFLECT(Episode) {
    PROPERTIES(ID, Name, Unlocked, Started, Completed, StoryID, EpisodeType, ImageName, IsAvailable, LastChapterID,
               Chapters, Prices);
    FIELDS(ExpReward, MoneyReward);
    METHODS(GetStory, CalcTotalCompleted, CalcNumOfCompletedChapters, GetPrice, GetPriceByIndex, Unlock, Start,
            Complete, ToString);
}

}  // namespace narvelle
