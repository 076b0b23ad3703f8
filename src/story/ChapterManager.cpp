/*
 * Builds the chapters, sub-chapters and choices from the content tables, pairs them with their
 * save records, and then handles unlocking, starting, completing and paying for choices. The
 * current chapter follows the current episode: SetCurrentChapter writes the chapter's id into the
 * episode, and updateCurrentChapterBasedOnEpisode reads it back. The history text, not the
 * chapters' own flags, decides which chapter is active and so which ones may be unlocked. A
 * purchase checks the funds first, then takes effect, and is charged last. Other engines learn of
 * the results through events, and their handlers can change the current chapter while a method
 * here is still running.
 */
#include "story/ChapterManager.h"

#include "content/ContentErrors.h"
#include "content/DataManager.h"
#include "content/GameDBEngine.h"
#include "core/Accessor.h"
#include "core/GameUtil.h"
#include "core/Refuse.h"
#include "core/collections/Listing.h"
#include "economy/PlayerManager.h"
#include "economy/inventory/InventoryManager.h"
#include "platform/reflect/Reflect.h"
#include "story/EpisodeManager.h"

namespace narvelle {

G_ACCESSOR(Chapter, ChapterManager);

void ChapterManager::PreInit() {
    InitializeAfter(G::Episode());
    G::Episode()->OnCurrentEpisodeChanged.Resubscribe(this, [this] {
        // Building the episodes can already change the current one, before this engine has any
        // chapters to look up. InitializeEngine makes the same call itself once they exist.
        if (Initialized()) updateCurrentChapterBasedOnEpisode();
    });
    AbstractEngine::PreInit();
}

void ChapterManager::InitializeEngine() {
    CDebug::Log("Try to initialize ChapterManager...");
    if (!CanInitialize()) return;
    CDebug::Log("ChapterManager Initialized...");
    // Dropped before the list is cleared, so that it can't go on pointing at a chapter of an
    // earlier build.
    _currentChapter = nullptr;
    // The order matters: sub-chapters look up their chapter by id, and choices their sub-chapter.
    // In another order the lookups would fail and good rows would be reported as bad references.
    createChapter();
    createSubChapter();
    createChapterChoice();
    if (CDebug::IsEnabled()) logChapters();
    updateCurrentChapterBasedOnEpisode();
    AbstractEngine::InitializeEngine();
}

void ChapterManager::createChapter() {
    _chapters.Clear();
    for (const ChapterDB& row : G::GameDB()->DB()->Chapters) {
        Chapter* chapter = _chapters.Emplace(row.Id, row, *G::Data()->UserData.GetChapterSave(row.Id));
        if (!chapter->GetEpisode()) ReportBadReference("Chapters", row.Id, "EpisodeId", row.EpisodeId);
        // The episode manager looks up the episode by id again and passes over a chapter whose
        // episode doesn't exist. Chapters reach their episode in table order, which decides the
        // one that updateCurrentChapterBasedOnEpisode falls back to.
        G::Episode()->AddChapter(chapter);
    }
    // A second pass, so that a price row finds its chapter wherever that stands in the table.
    for (const ChapterUnlockPriceDB& row : G::GameDB()->DB()->ChapterUnlockPrices) {
        if (Chapter* chapter = GetChapter(row.ChapterId)) {
            chapter->AddPrice(row);
        } else {
            ReportBadReference("ChapterUnlockPrices", row.ChapterId, "ChapterId", row.ChapterId);
        }
    }
}

void ChapterManager::createSubChapter() {
    _subChapters.Clear();
    for (const SubChapterDB& row : G::GameDB()->DB()->SubChapters) {
        if (Chapter* chapter = GetChapter(row.ChapterId)) {
            chapter->AddSubChapter(_subChapters.Emplace(row.Id, row, *G::Data()->UserData.GetSubChapterSave(row.Id)));
        } else {
            ReportBadReference("SubChapters", row.Id, "ChapterId", row.ChapterId);
        }
    }
    // Waits until the loop above has handed every sub-chapter to its chapter. The result is not
    // used here.
    for (Chapter* chapter : Chapters()) chapter->AvailableSubChapter();
    // Works on the saved records themselves, by reference. One whose sub-chapter is no longer in
    // the content is passed over without a report, unlike a bad table row, since a save can
    // outlast the content it was made with.
    for (VideDialogueSave& record : G::Data()->UserData.VideDialogues) {
        if (SubChapter* subChapter = GetSubChapter(record.SubChapterId)) subChapter->AddVideDialogue(record);
    }
}

void ChapterManager::createChapterChoice() {
    for (const ChapterChoiceDB& row : G::GameDB()->DB()->ChapterChoices) {
        if (SubChapter* subChapter = GetSubChapter(row.SubChapterId)) {
            // The save record is found by choice number and sub-chapter together. The choice keeps
            // references to both the row and the record, so they must outlive it, and it reads the
            // saved count on construction to know whether it was picked.
            ChapterChoiceSave& saveData = *G::Data()->UserData.GetChapterChoiceSave(row.ChoiceNumber, row.SubChapterId);
            subChapter->AddChoice(std::make_unique<ChapterChoice>(row, saveData));
        } else {
            ReportBadReference("ChapterChoices", row.ChoiceNumber, "SubChapterId", row.SubChapterId);
        }
    }
}

void ChapterManager::logChapters() const {
    for (const Chapter* chapter : Chapters()) {
        const std::vector<SubChapter*> chain = chapter->SubChapters();
        CDebug::LogWarning("SubChapterList[{}] ##########\n{}", chain.size(), Listing(chain));
    }
    CDebug::LogWarning("ChapterList[{}] ###############################\n{}", Chapters().size(), Listing(Chapters()));
}

// Without a current episode the current chapter stays as it was. Otherwise the saved chapter is
// taken if it still belongs to the episode: with episode 2 current and a saved id of 7, a chapter
// 7 that now sits in episode 3 is dropped for the first one listed in episode 2. An episode
// without chapters makes the current chapter null.
void ChapterManager::updateCurrentChapterBasedOnEpisode() {
    const Episode* episode = G::Episode()->CurrentEpisode();
    if (!episode) return CDebug::LogError("Failed to get CurrentEpisode !!!");
    Chapter* chapter = GetChapter(episode->LastChapterID());
    // Newer content may have dropped the saved chapter, or moved it to another episode.
    if (!chapter || chapter->EpisodeID() != episode->ID()) {
        chapter = episode->Chapters().empty() ? nullptr : episode->Chapters().front();
    }
    if (!chapter) CDebug::LogWarning("No chapters loaded for episode '{}' !!!", episode->ID());
    SetCurrentChapter(chapter);
}

// Null clears only the pointer. The episode keeps its last chapter id, so the next
// updateCurrentChapterBasedOnEpisode can bring that chapter back.
void ChapterManager::SetCurrentChapter(Chapter* chapter) {
    _currentChapter = chapter;
    if (!chapter) return;
    if (Episode* episode = chapter->GetEpisode()) {
        episode->SetLastChapterID(chapter->ID());
    } else {
        CDebug::LogError("Chapter '{}' doens't belong to any Episode !!!", chapter->ID());
    }
}

// Goes through the whole list because it is in table order, not sorted by id. With chapters 5, 3
// and 4 and only 3 in the history, 5 is taken first and then gives way to 4. Null means either
// that there is no current episode or that all its chapters are in the history.
Chapter* ChapterManager::getActiveChapter() const {
    const Episode* episode = G::Episode()->CurrentEpisode();
    if (!episode) {
        CDebug::LogError("curEpisode is NULL !!!");
        return nullptr;
    }
    Chapter* active = nullptr;
    for (Chapter* chapter : episode->Chapters()) {
        if ((!active || chapter->ID() < active->ID()) && !HasCompleted(chapter)) active = chapter;
    }
    CDebug::Log("getActiveChapter : {}", active);
    return active;
}

const std::string& ChapterManager::History() const { return G::Data()->UserData.History; }

void ChapterManager::SetHistory(std::string history) { G::Data()->UserData.History = std::move(history); }

void ChapterManager::AddHistory(const Chapter* chapter) {
    CDebug::LogError("Before.CURRENT CHAPTER HISTORY : {}", History());
    // Adding an id that is already there would cut off the chapters after it.
    if (HasCompleted(chapter)) {
        CDebug::LogWarning("This chapter has been completed before !!!");
    } else {
        SetHistory(GameUtil::GenerateHistoryString(History(), ToText(chapter->ID())));
    }
    CDebug::LogError("After.CURRENT CHAPTER HISTORY : {}", History());
}

// Asks the history and not the chapter's Completed flag, so a chapter that was reset for another
// play still counts as completed.
bool ChapterManager::HasCompleted(const Chapter* chapter) const {
    return GameUtil::ExistsInHistory(History(), ToText(chapter->ID()));
}

// An unknown id gives 0, the same as a chapter with no character unlocked. GenerateStatistic
// returns an empty optional instead, so there the two cases can be told apart.
int ChapterManager::GetNumOfCharacterUnlocked(int id) const {
    const Chapter* chapter = GetChapter(id);
    return chapter ? chapter->NumOfCharacterUnlocked() : 0;
}

std::optional<std::string> ChapterManager::GenerateStatistic(int id) const {
    const Chapter* chapter = GetChapter(id);
    return chapter ? std::optional(chapter->GenerateStatistic()) : std::nullopt;
}

// Logs the missing id here, so the overloads that take an id only have to stop on null.
Chapter* ChapterManager::findOrComplain(int id) const {
    Chapter* chapter = GetChapter(id);
    if (!chapter) CDebug::LogError("Chapter {} Not found !!!", id);
    return chapter;
}

bool ChapterManager::Unlockable(const Chapter* chapter) const {
    if (chapter->Unlocked()) return Refuse("Chapter '{}' already unlocked !!!", chapter->ID());
    const Chapter* active = ActiveChapter();
    // With chapter 4 active, chapters 3 and 4 pass and 5 is refused. When no chapter is active,
    // this part lets any id through. The active chapter is the current episode's, even when the
    // chapter asked about belongs to another one.
    const bool passedBy = !active || active->ID() >= chapter->ID();
    const Episode* episode = chapter->GetEpisode();
    const bool episodeUnlocked = episode && episode->Unlocked();
    if (passedBy && episodeUnlocked) return true;
    return Refuse("Chapter.passedBy : '{}', episodeUnlocked : '{}'", passedBy, episodeUnlocked);
}

// Each refusal returns before the event and before the current chapter changes, so subscribers
// hear only of unlocks that took place. With force the currency is never looked at, which is why
// FinishChapter can pass None.
bool ChapterManager::UnlockChapter(Chapter* chapter, CurrencyType currency, bool force) {
    CDebug::Log("UnlockChapter({})", chapter);
    if (!chapter) return Refuse("Chapter NULL !!!");
    if (!Unlockable(chapter)) return Refuse("Chapter '{}' can not be unlocked yet !!!", chapter->ID());
    if (force) {
        chapter->Unlock();
    } else if (!buy(chapter, currency)) {
        return false;
    }
    OnChapterUnlocked.Raise(chapter);
    SetCurrentChapter(chapter);
    return true;
}

// A negative price stands for a currency that the chapter isn't sold in, while 0 is a valid price.
// Both refusals come before the unlock, so a failed purchase changes neither the chapter nor the
// balance. The charge is added as a negative amount: a price of 30 adds -30.
bool ChapterManager::buy(Chapter* chapter, CurrencyType currency) {
    const double price = chapter->GetUnlockPrice(currency);
    if (price < 0) return Refuse("Chapter[{}] has no price with type '{}'", chapter->ID(), currency);
    if (!G::Player()->CheckFunds(currency, price)) return Refuse("UnlockChapter.insufficient({}) : True", price);
    chapter->Unlock();
    G::Player()->AddCurrencyValue(currency, -price);
    return true;
}

bool ChapterManager::UnlockChapter(Chapter* chapter, int currencyTypeIndex, bool force) {
    if (!chapter) return Refuse("Chapter NULL !!!");
    const CurrencyType currency = chapter->GetUnlockCurrencyType(currencyTypeIndex);
    CDebug::Log("currencyType[{}] : {}", chapter->ID(), currency);
    // An index that yields None ends here unless force is set. A forced unlock needs no currency,
    // so ForceUnlock can pass index 0 even for a chapter without prices.
    return (force || currency != CurrencyType::None) && UnlockChapter(chapter, currency, force);
}

bool ChapterManager::UnlockChapter(int id, CurrencyType currency, bool force) {
    Chapter* chapter = findOrComplain(id);
    return chapter && UnlockChapter(chapter, currency, force);
}

bool ChapterManager::UnlockChapter(int id, int currencyTypeIndex, bool force) {
    Chapter* chapter = findOrComplain(id);
    return chapter && UnlockChapter(chapter, currencyTypeIndex, force);
}

bool ChapterManager::UnlockCurrentChapter(CurrencyType currency, bool force) {
    // Goes back to the episode's saved chapter first. This matters after the last completion,
    // which leaves the current chapter null while the episode still remembers its id.
    updateCurrentChapterBasedOnEpisode();
    return _currentChapter && UnlockChapter(_currentChapter, currency, force);
}

bool ChapterManager::UnlockCurrentChapter(int currencyTypeIndex, bool force) {
    updateCurrentChapterBasedOnEpisode();
    return _currentChapter && UnlockChapter(_currentChapter, currencyTypeIndex, force);
}

bool ChapterManager::UnlockBonusSubChapter(int id, bool force) {
    CDebug::Log("UnlockBonusSubChapter({})", id);
    SubChapter* subChapter = GetSubChapter(id);
    if (!subChapter) return Refuse("SubChapter NULL !!!");
    // The parent is looked up before the unlock, so a sub-chapter without a chapter is refused
    // while still locked.
    Chapter* chapter = GetChapter(subChapter->ChapterID());
    if (!chapter) return Refuse("Failed to get Parent of SubChapter '{}' !!!", id);
    if (!subChapter->Unlock(force)) return false;
    // createSubChapter already passed this sub-chapter to its chapter at load. It is passed again
    // now that it is unlocked.
    chapter->AddSubChapter(subChapter);
    return true;
}

bool ChapterManager::StartChapter(Chapter* chapter) {
    if (!chapter) return Refuse("Chapter NULL !!!");
    CDebug::Log("StartChapter({})", chapter->ID());
    if (!chapter->Unlocked()) return Refuse("Chapter {} still locked!!!", chapter->Name());
    chapter->Start();
    if (chapter->IsStartOfSubChapter()) OnChapterStarted.Raise(chapter);
    // Has to follow the event. EpisodeManager's handler may switch the episode, which makes this
    // engine select that episode's saved chapter, and this call then puts the started chapter back
    // as current.
    SetCurrentChapter(chapter);
    return true;
}

bool ChapterManager::StartChapter(int id) {
    Chapter* chapter = GetChapter(id);
    return chapter ? StartChapter(chapter) : Refuse("Chapter {} Not found!!!", id);
}

void ChapterManager::ContinueStory() {
    updateCurrentChapterBasedOnEpisode();
    // The active chapter takes the place of the saved one. If it is still locked, StartChapter
    // refuses it, but it stays current and can be offered for unlocking.
    SetCurrentChapter(ActiveChapter());
    if (!_currentChapter) return CDebug::LogError("No More Chapter...");
    StartChapter(_currentChapter);
}

// False means either that there was nothing to complete or that the story moved on to the next
// sub-chapter. Only the end of the last sub-chapter goes on to the history, the events and the
// choice of the next chapter.
bool ChapterManager::CompleteChapter() {
    // Held in a local because event handlers and the SetCurrentChapter below can change the
    // member, while the events must all name the chapter that was completed.
    Chapter* chapter = _currentChapter;
    if (!chapter || !chapter->Started() || !chapter->CurrentSubChapter()) return false;
    const int subChapterID = chapter->CurrentSubChapter()->ID();
    CDebug::Log("CompleteChapter[{}, {}] : {}", chapter->ID(), subChapterID, chapter->IsEndOfSubChapter());
    chapter->Complete();
    if (!chapter->IsEndOfSubChapter()) {
        CDebug::Log("CompleteChapter.CurrentChapter.Sub = {}", subChapterID);
        MoveNext();
        return false;
    }
    // The chapter's items are given at its end, so this is where a full collection can first be counted.
    G::Inventory()->CheckAllChapterInventories();
    // Must come before ActiveChapter is asked below, or the chapter just completed could be chosen
    // again as the next one.
    AddHistory(chapter);
    OnChapterCompleted.Raise(chapter);
    if (CDebug::IsEnabled()) CDebug::LogError("STATISTIC : {}", chapter->GenerateStatistic());
    OnFetchReward.Raise(chapter);
    // Picks the lowest id not in the history, not the chapter that follows this one. Replaying
    // chapter 2 with 1 to 4 already completed leads on to 5.
    SetCurrentChapter(ActiveChapter());
    if (!_currentChapter) {
        CDebug::Log("No more chapter...");
        _allChapterCompleted = true;
        OnAllChapterCompleted.Raise();
    }
    CDebug::Log("CompleteChapter.CurrentChapter = {}", _currentChapter);
    return true;
}

void ChapterManager::MoveNext() {
    CDebug::Log("ChapterManager.MoveNext");
    if (!_currentChapter) return;
    _currentChapter->MoveNext();
    // Raised after the move, so subscribers receive the sub-chapter moved to, not the one left.
    OnNextSubChapter.Raise(_currentChapter->CurrentSubChapter());
}

void ChapterManager::MovePrevious() {
    CDebug::Log("ChapterManager.MovePrevious");
    if (!_currentChapter) return;
    _currentChapter->MovePrevious();
    OnPrevSubChapter.Raise(_currentChapter->CurrentSubChapter());
}

void ChapterManager::FinishChapter() {
    if (!_currentChapter) return CDebug::LogError("CurrentChapter is NULL !!! cannot proceed to FinishChapter");
    FinishChapter(_currentChapter->ID());
}

void ChapterManager::FinishChapter(int id) {
    Chapter* chapter = GetChapter(id);
    if (!chapter) return CDebug::LogError("Chapter '{}' not found !!!", id);
    // The forced unlock can still be refused by Unlockable. StartChapter then fails as well, and
    // the loop ends before its first pass.
    if (!chapter->Unlocked()) UnlockChapter(chapter, CurrencyType::None, true);
    // StartChapter makes this chapter current, which is the one that CompleteChapter works on, so
    // both must run in each pass. Play goes on from the current sub-chapter: with three left, two
    // passes return false and move on, and the third returns true and ends the loop.
    while (StartChapter(chapter) && chapter->CurrentSubChapter()) {
        if (CompleteChapter()) return;
    }
}

bool ChapterManager::Choosen(const std::string& videID, int choiceNumber) const {
    return G::Data()->UserData.GetVideDialogueSave(videID, choiceNumber)->Value > 0;
}

bool ChapterManager::ChooseChoice(const ChapterChoice* choice, const std::string& videID, int num) {
    return choice && ChooseChoice(choice->SubChapterID(), videID, choice->ChoiceNumber(), choice->Price(),
                                  choice->CurrencyType(), num, choice->InventoryID(), choice->InventoryQty());
}

bool ChapterManager::ChooseChoice(int subChapterID, const std::string& videID, int choiceNumber, double price,
                                  CurrencyType currency, int num, int inventoryID, double numOfInventory) {
    return ChooseChoice(GetSubChapter(subChapterID), videID, choiceNumber, price, currency, num, inventoryID,
                        numOfInventory);
}

// Here the price is for one unit. The order is check, take, charge: if the sub-chapter turns the
// choice down, nothing has been paid.
bool ChapterManager::ChooseChoice(SubChapter* subChapter, const std::string& videID, int choiceNumber, double price,
                                  CurrencyType currency, int num, int inventoryID, double numOfInventory) {
    if (!subChapter) return Refuse("ChapterManager.ChooseChoice.FAILED : subChapter is NULL!!!");
    CDebug::LogError("ChapterManager.ChooseChoice({}, {}, {}, {}, {}, {}, {})", subChapter->ID(), videID, choiceNumber,
                     price, currency, inventoryID, num);
    VideDialogue* record = subChapter->GetVideDialogue(videID, choiceNumber);
    CDebug::Log("vide : {}", record);
    // Three units at a price of 10 make 30, and this total, not the unit price, is what the
    // sub-chapter receives.
    const double total = num * price;
    if (!record->Bought() && !G::Player()->CheckFunds(currency, total)) {
        return Refuse("Insufficient currency for this choice!!!\nprice[{}] : {}, have : {}", currency, total,
                      G::Player()->GetCurrencyValue(currency));
    }
    if (!subChapter->ChooseChoice(videID, choiceNumber, total, currency, num, inventoryID, numOfInventory))
        return false;
    // A record already bought skips both the funds check and the charge, so the option can be
    // taken again in a later play even with an empty balance. A free choice is marked as bought
    // too.
    if (!record->Bought()) {
        G::Player()->AddCurrencyValue(currency, -total);
        record->SetBought(true);
    }
    return true;
}

REFLECT(ChapterManager) {
    PROPERTIES(Initialized, Started, Paused, Chapters, SubChapters, CurrentChapter, ActiveChapter, AllChapterCompleted,
               History);
    METHODS(GetChapter, GetSubChapter, getActiveChapter, GetNumOfCharacterUnlocked, GenerateStatistic,
            UnlockBonusSubChapter, ContinueStory, CompleteChapter, MoveNext, MovePrevious, Choosen);
    // A name with several signatures has to be listed with the exact one meant. Of the unlock,
    // start and finish overloads, those that take a Chapter pointer are left out.
    OVERLOAD(CalcTotalUnlocked, int, () const);
    OVERLOAD(CalcTotalStarted, int, () const);
    OVERLOAD(CalcTotalCompleted, int, () const);
    OVERLOAD(UnlockChapter, bool, (int, CurrencyType, bool));
    OVERLOAD(UnlockCurrentChapter, bool, (CurrencyType, bool));
    OVERLOAD(ForceUnlock, bool, ());
    OVERLOAD(ForceUnlock, bool, (int));
    OVERLOAD(StartChapter, bool, (int));
    OVERLOAD(FinishChapter, void, ());
    OVERLOAD(FinishChapter, void, (int));
}

}  // namespace narvelle
