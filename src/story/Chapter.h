#pragma once

#include <memory>

#include "core/collections/TreeObject.h"
#include "story/Playable.h"
#include "story/SubChapter.h"
#include "story/quiz/ChapterQuiz.h"

namespace narvelle {

class Character;
class Episode;
class Inventory;

/// What the player unlocks, plays and is paid for: a chain of sub-chapters with a cast, quizzes and rewards. It is
/// reset after every play, so its lasting mark of completion is `ChapterManager::HasCompleted`, not `Completed`.
class Chapter : public Playable<ChapterDB, ChapterSave> {
public:
    Chapter(const ChapterDB& db, ChapterSave& saveData);

    int EpisodeID() const { return _db.EpisodeId; }
    Episode* GetEpisode() const;
    const std::string& ImageName() const { return _db.ImageName; }
    const std::string& PrefabFile() const { return _db.PrefabFile; }
    bool IsAvailable() const { return _db.IsAvailable; }
    std::string Quote() const { return Localize(_db.Quote); }

    /// The score and the level of the hidden-object game.
    double Score() const { return _saveData.Score; }
    void SetScore(double score) { _saveData.Score = score; }
    int NumberStar() const { return _saveData.NumberStar; }
    void SetNumberStar(int stars) { _saveData.NumberStar = stars; }
    int Rank() const { return _saveData.Rank; }
    void SetRank(int rank) { _saveData.Rank = rank; }
    bool FirstLoad() const { return _saveData.FirstLoad; }
    void SetFirstLoad(bool firstLoad) { _saveData.FirstLoad = firstLoad; }
    const std::string& NarratorName() const { return _saveData.NarratorName; }
    void SetNarratorName(std::string name) { _saveData.NarratorName = std::move(name); }

    // The chain and the position in it.
    /// A bonus sub-chapter joins the chain only while it is unlocked, and none joins twice.
    void AddSubChapter(SubChapter* subChapter);
    void ClearSubChapters();
    std::vector<SubChapter*> SubChapters() const;
    /// Locked ones too.
    const std::vector<SubChapter*>& BonusSubChapters() const { return _bonusSubChapters; }
    int CalcNumOfSubChapter() const { return _currentSubChapter ? _currentSubChapter->Count() : 0; }
    SubChapter* FirstSubChapter() const { return _firstSubChapter; }
    void SetFirstSubChapter(SubChapter* subChapter) { _firstSubChapter = subChapter; }
    SubChapter* CurrentSubChapter() const { return _currentSubChapter; }
    void SetCurrentSubChapter(SubChapter* subChapter);
    int LastSubChapterID() const { return _saveData.LastSubChapterId; }
    void SetLastSubChapterID(int id) { _saveData.LastSubChapterId = id; }
    /// Goes to the first sub-chapter that is not completed. When there is none: to the last one played, and false.
    bool AvailableSubChapter();
    void MoveNext();
    void MovePrevious();
    void MoveFirst() { SetCurrentSubChapter(_firstSubChapter); }
    void MoveToLastSubChapter();
    bool IsStartOfSubChapter() const;
    bool IsEndOfSubChapter() const;
    bool IsEndOfSubChapterForChapterEnded() const { return _currentSubChapter && !_currentSubChapter->Next(); }

    // Play. `ChapterManager` checks the rules, charges and raises the events.
    void Unlock();
    void Start();
    /// Completes the current sub-chapter; with the last one the chapter completes and pays.
    void Complete();
    /// Back to locked and unplayed. The histories, the narrator, the score and the collection's payment stay.
    void Reset();
    /// The completed sub-chapters.
    const std::string& History() const { return _saveData.History; }
    void SetHistory(std::string history) { _saveData.History = std::move(history); }
    void AddHistory(const SubChapter* subChapter);
    bool HasCompleted(const SubChapter* subChapter) const;

    // Cast and quizzes.
    /// The cast that the game database gives the chapter, and the speakers of the sub-chapters loaded in this run.
    const std::vector<Character*>& Characters() const { return _characters; }
    void AddCharacter(Character* character);
    void ClearCharacter() { _characters.clear(); }
    int CalcNumOfCharacterUnlocked() const;
    /// The characters that the last completion was paid for.
    int NumOfCharacterUnlocked() const { return _numOfCharacterUnlocked; }
    void SetNumOfCharacterUnlocked(int count) { _numOfCharacterUnlocked = count; }
    void AddQuiz(ChapterQuiz* quiz) { QuizList.AddNode(quiz); }
    bool HasCompletedAllQuiz() const;

    // Prices.
    const std::vector<ChapterUnlockPriceDB>& Prices() const { return _prices; }
    void AddPrice(const ChapterUnlockPriceDB& row) { _prices.push_back(row); }
    /// None beyond the last price.
    CurrencyType GetUnlockCurrencyType(int index) const;
    /// -1 when there is no such price.
    double GetUnlockPrice(CurrencyType currency) const;
    double GetUnlockPrice(int currencyTypeIndex) const;

    // Collectibles.
    int NumOfChoice() const { return static_cast<int>(choices().size()); }
    /// The choices that grant an item.
    int NumOfInventory() const;
    /// How many of those have given their item, in this play or an earlier one.
    int NumOfInventoryEverCollected() const;
    double NumOfCollectedInventory() const;
    int GetNumOfCollectedInventory(int inventoryID) const;
    std::vector<Inventory*> GetCollectedInventories() const;
    /// Whether the collection reward was paid. A reset leaves it, so that no replay pays again.
    bool InventoryCollected() const { return _saveData.InventoryCollected; }
    void SetInventoryCollected(bool collected) { _saveData.InventoryCollected = collected; }
    /// Pays the reward for a full collection, once.
    void CollectInventory();
    int NumOfPlatinumKeyReceived() const;

    // What the chapter has paid since its last reset.
    double CalcFinishChapterExpReward() const { return ExpReward->CurrentRewardValue(); }
    double CalcFinishChapterMoneyReward() const { return MoneyReward->CurrentRewardValue(); }
    double CalcUnlockedCharacterExpReward() const { return UnlockCharacterExpReward->CurrentRewardValue(); }
    double CalcUnlockedCharacterMoneyReward() const { return UnlockCharacterMoneyReward->CurrentRewardValue(); }
    double CalcPlatinumKeyReward() const { return PlatinumKeyReward->CurrentRewardValue(); }
    double CalcPlatinumKeyReceivedExpReward() const { return PlatinumKeyReceivedExpReward->CurrentRewardValue(); }
    double CalcPlatinumKeyReceivedMoneyReward() const { return PlatinumKeyReceivedMoneyReward->CurrentRewardValue(); }
    double CalcChoiceExpReward() const { return calcChoiceReward(RewardType::Exp); }
    double CalcChoiceMoneyReward() const { return calcChoiceReward(RewardType::Money); }
    double CalcTotalExpReward() const;
    double CalcTotalMoneyReward() const;

    std::string GenerateStatistic() const;
    std::string ToString() const;

    std::shared_ptr<Reward> ExpReward;
    std::shared_ptr<Reward> MoneyReward;
    std::shared_ptr<Reward> UnlockCharacterExpReward;
    std::shared_ptr<Reward> UnlockCharacterMoneyReward;
    std::shared_ptr<Reward> PlatinumKeyReward;
    std::shared_ptr<Reward> PlatinumKeyReceivedExpReward;
    std::shared_ptr<Reward> PlatinumKeyReceivedMoneyReward;
    TreeObject<ChapterQuiz> QuizList;

private:
    void addNormalSubChapter(SubChapter* subChapter);
    void unlinkLockedBonusSubChapters();
    void unlinkLockedBonusSubChaptersAhead();
    void unlink(SubChapter* bonus);
    void completeSubChapter();
    void unlockCharacters();
    void fetchReward();
    void fetchUnlockCharacterReward();
    void fetchChoiceReward();
    double calcChoiceReward(RewardType type) const;
    std::vector<const ChapterChoice*> choices() const;
    std::vector<const VideDialogueSave*> choiceRecords() const;

    std::vector<Character*> _characters;
    std::vector<SubChapter*> _bonusSubChapters;
    std::vector<ChapterUnlockPriceDB> _prices;
    SubChapter* _firstSubChapter = nullptr;
    SubChapter* _currentSubChapter = nullptr;
    int _numOfCharacterUnlocked = 0;
};

}  // namespace narvelle
