#pragma once

#include <optional>

#include "core/collections/IndexedList.h"
#include "core/engine/AbstractEngine.h"
#include "story/Chapter.h"

namespace narvelle {

/// Builds the chapters and takes the player through them: it sells chapters and choices, completes one sub-chapter at
/// a time and keeps the history of completed chapters.
class ChapterManager : public AbstractEngine<ChapterManager> {
public:
    bool UseUpdate() const override { return true; }
    void PreInit() override;
    void InitializeEngine() override;

    /// In table order.
    const std::vector<Chapter*>& Chapters() const { return _chapters.All(); }
    /// Those of every chapter, locked bonus ones too.
    const std::vector<SubChapter*>& SubChapters() const { return _subChapters.All(); }
    Chapter* GetChapter(int id) const { return _chapters.Find(id); }
    SubChapter* GetSubChapter(int id) const { return _subChapters.Find(id); }

    /// The chapter being played or offered next; null when the episode has none left.
    Chapter* CurrentChapter() const { return _currentChapter; }
    void SetCurrentChapter(Chapter* chapter);
    /// The current episode's first chapter, by id, that is not in the history.
    Chapter* ActiveChapter() const { return getActiveChapter(); }
    Chapter* getActiveChapter() const;
    /// A completion in this run has left its episode without an active chapter.
    bool AllChapterCompleted() const { return _allChapterCompleted; }

    const std::string& History() const;
    void SetHistory(std::string history);
    void AddHistory(const Chapter* chapter);
    bool HasCompleted(const Chapter* chapter) const;

    int CalcTotalUnlocked() const { return CalcTotalUnlocked(Chapters()); }
    int CalcTotalStarted() const { return CalcTotalStarted(Chapters()); }
    int CalcTotalCompleted() const { return CalcTotalCompleted(Chapters()); }
    int CalcTotalUnlocked(const std::vector<Chapter*>& list) const { return CountIf(list, &Chapter::Unlocked); }
    int CalcTotalStarted(const std::vector<Chapter*>& list) const { return CountIf(list, &Chapter::Started); }
    int CalcTotalCompleted(const std::vector<Chapter*>& list) const { return CountIf(list, &Chapter::Completed); }
    int GetNumOfCharacterUnlocked(int id) const;
    std::optional<std::string> GenerateStatistic(int id) const;

    /// A locked chapter of an unlocked episode, unless it lies beyond the active one.
    bool Unlockable(const Chapter* chapter) const;
    /// Force waives the price, not the rule of `Unlockable`. An index picks the currency from the chapter's prices.
    bool UnlockChapter(Chapter* chapter, CurrencyType currency, bool force);
    bool UnlockChapter(Chapter* chapter, int currencyTypeIndex, bool force);
    bool UnlockChapter(int id, CurrencyType currency, bool force);
    bool UnlockChapter(int id, int currencyTypeIndex, bool force);
    bool UnlockCurrentChapter(CurrencyType currency, bool force);
    bool UnlockCurrentChapter(int currencyTypeIndex, bool force);
    bool ForceUnlock() { return UnlockCurrentChapter(0, true); }
    bool ForceUnlock(int id) { return UnlockChapter(id, 0, true); }
    bool ForceUnlock(Chapter* chapter) { return UnlockChapter(chapter, 0, true); }
    bool UnlockBonusSubChapter(int id, bool force);

    /// Starts the chapter's current sub-chapter.
    bool StartChapter(Chapter* chapter);
    bool StartChapter(int id);
    /// Makes the active chapter current, and starts it if it is unlocked.
    void ContinueStory();
    /// Completes the current sub-chapter. True when that was the last one and the chapter has paid.
    bool CompleteChapter();
    void MoveNext();
    void MovePrevious();
    /// Unlocks for free and plays through without the dialogue.
    void FinishChapter();
    void FinishChapter(int id);

    /// Whether the option is taken in this play.
    bool Choosen(const std::string& videID, int choiceNumber) const;
    /// Takes an option, and charges for it unless it was bought in an earlier play.
    bool ChooseChoice(const ChapterChoice* choice, const std::string& videID, int num);
    bool ChooseChoice(int subChapterID, const std::string& videID, int choiceNumber, double price,
                      CurrencyType currency, int num, int inventoryID = 0, double numOfInventory = 0);
    bool ChooseChoice(SubChapter* subChapter, const std::string& videID, int choiceNumber, double price,
                      CurrencyType currency, int num, int inventoryID, double numOfInventory);

    /// On every start at the first sub-chapter.
    Event<Chapter*> OnChapterStarted;
    /// Before the chapter becomes current.
    Event<Chapter*> OnChapterUnlocked;
    /// The chapter has paid and is in the history, and is still the current one.
    Event<Chapter*> OnChapterCompleted;
    Event<SubChapter*> OnNextSubChapter;
    Event<SubChapter*> OnPrevSubChapter;
    /// The current episode has no chapter left to play.
    Event<> OnAllChapterCompleted;
    /// Follows `OnChapterCompleted`.
    Event<Chapter*> OnFetchReward;

private:
    void createChapter();
    void createSubChapter();
    void createChapterChoice();
    void logChapters() const;
    void updateCurrentChapterBasedOnEpisode();
    Chapter* findOrComplain(int id) const;
    bool buy(Chapter* chapter, CurrencyType currency);

    IndexedList<Chapter> _chapters;
    IndexedList<SubChapter> _subChapters;
    Chapter* _currentChapter = nullptr;
    bool _allChapterCompleted = false;
};

}  // namespace narvelle
