/*
 * Runs a chapter as a doubly linked chain of sub-chapters with a current position. Unlock, Start
 * and Complete act on the sub-chapter at that position, and completing the last one unlocks the
 * cast and then pays the rewards. Bonus sub-chapters are also kept in a list of their own, so that
 * a locked one can be taken out of the chain and still be found. The position is saved by ID,
 * which lets it be found again. The collectible counts come from the choices in the chain and from
 * the player's saved dialogue records.
 */
#include "story/Chapter.h"

#include "characters/Character.h"
#include "content/DataManager.h"
#include "core/CDebug.h"
#include "core/G.h"
#include "core/GameUtil.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/rewards/RewardFactory.h"
#include "platform/reflect/Reflect.h"
#include "story/EpisodeManager.h"

namespace narvelle {

Chapter::Chapter(const ChapterDB& db, ChapterSave& saveData)
    : Playable(db, saveData),
      ExpReward(RewardFactory::CreateReward(RewardType::Exp, db.ExpReward)),
      MoneyReward(RewardFactory::CreateReward(RewardType::Money, db.MoneyReward)),
      UnlockCharacterExpReward(RewardFactory::CreateReward(RewardType::Exp, db.UnlockCharacterGalleryExpReward)),
      UnlockCharacterMoneyReward(RewardFactory::CreateReward(RewardType::Money, db.UnlockCharacterGalleryMoneyReward)),
      PlatinumKeyReward(RewardFactory::CreateReward(RewardType::PlatinumKey, db.PlatinumKeyReward)),
      PlatinumKeyReceivedExpReward(RewardFactory::CreateReward(RewardType::Exp, db.PlatinumKeyReceivedExpReward)),
      PlatinumKeyReceivedMoneyReward(RewardFactory::CreateReward(RewardType::Money, 0.0)) {}

Episode* Chapter::GetEpisode() const { return G::Episode()->GetEpisode(EpisodeID()); }

// Null is ignored. A locked bonus is only noted in the bonus list; when it is added again after
// its unlock, the list stays as it is and the sub-chapter goes on into the chain.
void Chapter::AddSubChapter(SubChapter* subChapter) {
    if (!subChapter) return;
    if (subChapter->Type() == SubChapterType::Bonus) {
        AddOnce(_bonusSubChapters, subChapter);
        if (!subChapter->Unlocked()) return;
    }
    addNormalSubChapter(subChapter);
}

// The first sub-chapter added becomes the current one. Two nodes with the same head are in the
// same chain, so comparing heads finds duplicates: once 1 and 2 are linked, adding 2 again meets
// head 1 on both sides and changes nothing.
void Chapter::addNormalSubChapter(SubChapter* subChapter) {
    if (!_currentSubChapter) {
        _currentSubChapter = subChapter;
    } else if (subChapter->GetFirstSubChapter() != _currentSubChapter->GetFirstSubChapter()) {
        // The end of time travel locks a bonus sub-chapter again but leaves it in the chain.
        _currentSubChapter->AddNode(subChapter);
    }
    // The head is looked up again after each addition, so it is right wherever AddNode put the
    // node.
    _firstSubChapter = _currentSubChapter->GetFirstSubChapter();
    if (CDebug::IsEnabled()) CDebug::Log("Chapter[{}] : {}", ID(), _currentSubChapter->GetStringNodes());
}

void Chapter::ClearSubChapters() {
    if (!_currentSubChapter) return;
    // Each loop steps outward over the link that it leaves alone, and cuts the one that points
    // back towards the current node.
    for (SubChapter* node = _currentSubChapter->Prev(); node; node = node->Prev()) node->SetNext(nullptr);
    for (SubChapter* node = _currentSubChapter->Next(); node; node = node->Next()) node->SetPrev(nullptr);
    _currentSubChapter = nullptr;
    SetLastSubChapterID(0);
}

// Walks from the head, not from the current position, so it gives the same list wherever the
// player is. Bonus sub-chapters outside the chain are missing from it, and an empty chain gives an
// empty list.
std::vector<SubChapter*> Chapter::SubChapters() const {
    std::vector<SubChapter*> chain;
    for (SubChapter* node = _firstSubChapter; node; node = node->Next()) chain.push_back(node);
    return chain;
}

// Null clears the position but keeps the saved ID, so MoveToLastSubChapter can still find the way
// back.
void Chapter::SetCurrentSubChapter(SubChapter* subChapter) {
    _currentSubChapter = subChapter;
    if (subChapter) SetLastSubChapterID(subChapter->ID());
}

bool Chapter::AvailableSubChapter() {
    CDebug::Log("Chapter[{}].CurrentSubChapter : {}", ID(), _currentSubChapter);
    // The search assigns the position directly instead of through SetCurrentSubChapter, which
    // would overwrite the saved ID that MoveToLastSubChapter needs when everything is completed.
    // With 1 and 2 completed and 3 open, it stops at 3 and returns true; with all three completed
    // the position runs off the end to null and the saved ID decides.
    _currentSubChapter = _firstSubChapter;
    while (_currentSubChapter && _currentSubChapter->Completed()) _currentSubChapter = _currentSubChapter->Next();
    CDebug::Log("_currentSubChapter = {}", _currentSubChapter);
    if (_currentSubChapter) return true;
    MoveToLastSubChapter();
    return false;
}

// At the end of the chain the position stays where it is, and so does the saved ID.
void Chapter::MoveNext() {
    if (_currentSubChapter && _currentSubChapter->Next()) SetCurrentSubChapter(_currentSubChapter->Next());
}

void Chapter::MovePrevious() {
    if (_currentSubChapter && _currentSubChapter->Prev()) SetCurrentSubChapter(_currentSubChapter->Prev());
}

void Chapter::MoveToLastSubChapter() {
    for (SubChapter* node : SubChapters()) {
        if (node->ID() == LastSubChapterID()) return SetCurrentSubChapter(node);
    }
    // The saved ID may be 0 or belong to a sub-chapter that is no longer linked. An existing
    // position is then kept, and the head is taken only when there is none.
    if (!_currentSubChapter) MoveFirst();
}

bool Chapter::IsStartOfSubChapter() const {
    return _currentSubChapter && !_currentSubChapter->Prev() && _currentSubChapter->Started();
}

bool Chapter::IsEndOfSubChapter() const {
    // The first test also rules out a null position, so it has to stay in front of the
    // dereference.
    return IsEndOfSubChapterForChapterEnded() && _currentSubChapter->Completed();
}

void Chapter::Unlock() {
    CDebug::Log("Chapter.Unlock : {}", this);
    // Time travel may have ended since the last play.
    unlinkLockedBonusSubChapters();
    SetUnlocked(true);
    // Read only after the unlinking, which may have moved the position from a locked bonus to its
    // neighbour. Otherwise this call would unlock that bonus.
    if (_currentSubChapter) {
        _currentSubChapter->Unlock(false);
    } else {
        Complete();
    }
}

void Chapter::Start() {
    CDebug::Log("Chapter.Start : {}", this);
    SetStarted(true);
    // Only the nodes after the current one are unlinked, so the position does not move here, even
    // when it stands on a locked bonus.
    unlinkLockedBonusSubChaptersAhead();
    if (_currentSubChapter) {
        // MoveNext changes the position without unlocking anything, so the sub-chapter may still
        // be locked here.
        if (!_currentSubChapter->Unlocked()) _currentSubChapter->Unlock(false);
        _currentSubChapter->Start();
    } else {
        Complete();
    }
    // Cleared last, so the flag still has its old value while the sub-chapter starts.
    SetFirstLoad(false);
}

void Chapter::Complete() {
    // Has to come before the end test. In a chain of 1, 2 and a locked bonus, with 2 current, the
    // bonus would make 2 look like a middle node and the chapter would not complete; once it is
    // unlinked, 2 is the end.
    unlinkLockedBonusSubChaptersAhead();
    completeSubChapter();
    CDebug::Log("Chapter Complete() END : {}", IsEndOfSubChapter());
    // With more sub-chapters ahead the chapter stays started. The position is not advanced here;
    // that is left to MoveNext.
    if (!IsEndOfSubChapter()) return;
    SetCompleted(true);
    SetStarted(false);
    // The characters go first, because the reward is multiplied by the number that this chapter
    // has just unlocked.
    unlockCharacters();
    fetchReward();
}

void Chapter::completeSubChapter() {
    if (!_currentSubChapter) return;
    _currentSubChapter->Complete();
    AddHistory(_currentSubChapter);
}

void Chapter::unlockCharacters() {
    CDebug::Log("unlockCharacter : {}", _characters.size());
    for (Character* character : _characters) {
        // A character that is already unlocked is skipped and keeps the chapter ID of its own
        // unlock, so it is not counted for this chapter unless it was unlocked here. The ID passed
        // on is what CalcNumOfCharacterUnlocked compares.
        if (!character->Unlocked()) character->Unlock(ID());
    }
}

void Chapter::fetchReward() {
    ExpReward->FetchReward();
    MoneyReward->FetchReward();
    fetchUnlockCharacterReward();
    fetchChoiceReward();
}

void Chapter::fetchUnlockCharacterReward() {
    const int count = CalcNumOfCharacterUnlocked();
    UnlockCharacterExpReward->FetchReward(count);
    UnlockCharacterMoneyReward->FetchReward(count);
    // The count is kept only when experience was really paid: three new characters with a paid
    // value of 0 are recorded as 0.
    _numOfCharacterUnlocked = CalcUnlockedCharacterExpReward() > 0 ? count : 0;
}

void Chapter::fetchChoiceReward() {
    for (SubChapter* subChapter : SubChapters()) subChapter->FetchReward();
}

void Chapter::Reset() {
    CDebug::Log("Reset Chapter : {}", ID());
    SetUnlocked(false);
    SetStarted(false);
    SetCompleted(false);
    SetLastSubChapterID(0);
    // The list holds the addresses of the shared pointers, so the loop copies none of them.
    for (const auto* reward : {&ExpReward, &MoneyReward, &UnlockCharacterExpReward, &UnlockCharacterMoneyReward,
                               &PlatinumKeyReward, &PlatinumKeyReceivedExpReward, &PlatinumKeyReceivedMoneyReward}) {
        (*reward)->Reset();
    }
    for (SubChapter* subChapter : SubChapters()) subChapter->Reset();
    // The chain may lack some bonus sub-chapters, so they are reset from their own list as well.
    // One that is linked is reset twice.
    for (SubChapter* bonus : _bonusSubChapters) bonus->Reset();
    // Comes after the resets, so that it goes by the unlocked state that they leave behind.
    unlinkLockedBonusSubChapters();
    // Comes after the unlinking, which may have changed the head. It also replaces the saved ID of
    // 0 with that of the new head, if there is one.
    MoveFirst();
    for (Character* character : _characters) character->Reset();
}

// As at the next launch, a locked bonus sub-chapter has no place in the chain. Left there, a replay would walk into it
// and charge for it unasked, or play it for nothing when the player is short.
void Chapter::unlinkLockedBonusSubChapters() {
    for (SubChapter* bonus : _bonusSubChapters) {
        // A bonus that is alone in the chain has no neighbours, so only the comparison with the
        // head shows that it is linked.
        const bool linked = bonus->Prev() || bonus->Next() || bonus == _firstSubChapter;
        if (!bonus->Unlocked() && linked) unlink(bonus);
    }
}

// Time travel can also end during a play, and leave the bonus sub-chapters that it opened on the way ahead.
void Chapter::unlinkLockedBonusSubChaptersAhead() {
    for (SubChapter* node = _currentSubChapter ? _currentSubChapter->Next() : nullptr; node;) {
        // The next node is fetched before the unlinking, which sets the links of the bonus to null
        // and would end the walk early.
        SubChapter* bonus = std::exchange(node, node->Next());
        if (bonus->Type() == SubChapterType::Bonus && !bonus->Unlocked()) unlink(bonus);
    }
}

void Chapter::unlink(SubChapter* bonus) {
    SubChapter* prev = bonus->Prev();
    SubChapter* next = bonus->Next();
    if (prev) prev->SetNext(next);
    if (next) next->SetPrev(prev);
    bonus->SetPrev(nullptr);
    bonus->SetNext(nullptr);
    if (_firstSubChapter == bonus) _firstSubChapter = next;
    // The position moves forward if it can and back otherwise. In a chain of 1, bonus and 3 it
    // goes from the bonus to 3; with the bonus at the end it goes to the node before. It becomes
    // null only when the bonus was the whole chain.
    if (_currentSubChapter == bonus) _currentSubChapter = next ? next : prev;
}

void Chapter::AddHistory(const SubChapter* subChapter) {
    CDebug::Log("Before.CURRENT SUB-CHAPTER HISTORY : {}", History());
    SetHistory(GameUtil::GenerateHistoryString(History(), ToText(subChapter->ID())));
    CDebug::Log("After.CURRENT SUB-CHAPTER HISTORY : {}", History());
}

// Asks the history and not the sub-chapter's own state, so the answer outlives a Reset.
bool Chapter::HasCompleted(const SubChapter* subChapter) const {
    return GameUtil::ExistsInHistory(History(), ToText(subChapter->ID()));
}

void Chapter::AddCharacter(Character* character) {
    if (character) AddOnce(_characters, character);
}

// Both tests are needed: a character may have been unlocked just now by another chapter, or by
// this one in the past.
int Chapter::CalcNumOfCharacterUnlocked() const {
    return CountIf(_characters, [this](const Character* character) {
        return character->JustUnlocked() && character->UnlockedOnChapterID() == ID();
    });
}

// True for a chapter without quizzes.
bool Chapter::HasCompletedAllQuiz() const { return std::ranges::all_of(QuizList.ToList(), &ChapterQuiz::Completed); }

CurrencyType Chapter::GetUnlockCurrencyType(int index) const {
    return index >= 0 && index < std::ssize(_prices) ? _prices[index].CurrencyType : CurrencyType::None;
}

double Chapter::GetUnlockPrice(CurrencyType currency) const {
    const auto found = std::ranges::find(_prices, currency, &ChapterUnlockPriceDB::CurrencyType);
    // The first row in that currency wins if there are several.
    return found != _prices.end() ? found->Price : -1;
}

double Chapter::GetUnlockPrice(int currencyTypeIndex) const {
    // With two prices, index 2 gives the currency None, and the search for None then gives -1
    // unless a row carries that currency.
    return GetUnlockPrice(GetUnlockCurrencyType(currencyTypeIndex));
}

// Follows the chain, so the choices of a bonus sub-chapter count only while it is linked. The
// pointers are borrowed from the sub-chapters.
std::vector<const ChapterChoice*> Chapter::choices() const {
    std::vector<const ChapterChoice*> all;
    for (const SubChapter* subChapter : SubChapters()) {
        for (const auto& choice : subChapter->Choices()) all.push_back(choice.get());
    }
    return all;
}

// The pointers lead into the player's saved records, so use them before that collection changes.
std::vector<const VideDialogueSave*> Chapter::choiceRecords() const {
    std::vector<const VideDialogueSave*> records;
    for (const VideDialogueSave& record : G::Data()->UserData.VideDialogues) {
        if (record.ChapterId == ID()) records.push_back(&record);
    }
    return records;
}

int Chapter::NumOfInventory() const {
    return CountIf(choices(), [](const ChapterChoice* choice) { return choice->InventoryID() > 0; });
}

int Chapter::NumOfInventoryEverCollected() const {
    const std::vector<const VideDialogueSave*> records = choiceRecords();
    // Counts choices and not records, so a choice with several matching records counts once. A
    // record belongs to a choice when both the sub-chapter and the choice number match, since the
    // number alone does not name the sub-chapter.
    return CountIf(choices(), [&records](const ChapterChoice* choice) {
        return choice->InventoryID() > 0 && std::ranges::any_of(records, [choice](const VideDialogueSave* record) {
                   return record->Collected && record->SubChapterId == choice->SubChapterID() &&
                          record->ChoiceNumber == choice->ChoiceNumber();
               });
    });
}

double Chapter::NumOfCollectedInventory() const {
    double total = 0;
    for (const VideDialogueSave* record : choiceRecords()) {
        // Adds up quantities: a rewarded record of 3 items adds 3 here, while
        // NumOfInventoryEverCollected counts its choice as 1 at most.
        if (record->Rewarded) total += record->NumOfInventory;
    }
    return total;
}

int Chapter::GetNumOfCollectedInventory(int inventoryID) const {
    int total = 0;
    for (const VideDialogueSave* record : choiceRecords()) {
        if (record->InventoryId == inventoryID) total += record->Value;
    }
    return total;
}

std::vector<Inventory*> Chapter::GetCollectedInventories() const {
    std::vector<Inventory*> items;
    for (const VideDialogueSave* record : choiceRecords()) {
        // An ID without an item is skipped, and an item found in several records is listed once.
        if (Inventory* item = G::Inventory()->GetInventory(record->InventoryId)) AddOnce(items, item);
    }
    return items;
}

// Does not check that the collection is full; the caller has to.
void Chapter::CollectInventory() {
    if (InventoryCollected()) return;
    // Must be paid first, because the two rewards below are multiplied by the number of keys that
    // it has paid. If it paid 2 keys, both are fetched with 2.
    PlatinumKeyReward->FetchReward();
    PlatinumKeyReceivedExpReward->FetchReward(NumOfPlatinumKeyReceived());
    PlatinumKeyReceivedMoneyReward->FetchReward(NumOfPlatinumKeyReceived());
    SetInventoryCollected(true);
}

int Chapter::NumOfPlatinumKeyReceived() const { return ToInt(CalcPlatinumKeyReward()); }

double Chapter::calcChoiceReward(RewardType type) const {
    double total = 0;
    for (const ChapterChoice* choice : choices()) {
        // Choices that the player did not pick add nothing.
        if (!choice->Choosen()) continue;
        for (const auto& reward : choice->Rewards()) {
            if (reward->Type() == type) total += reward->CurrentRewardValue();
        }
    }
    return total;
}

double Chapter::CalcTotalExpReward() const {
    return CalcFinishChapterExpReward() + CalcPlatinumKeyReceivedExpReward() + CalcUnlockedCharacterExpReward() +
           CalcChoiceExpReward();
}

double Chapter::CalcTotalMoneyReward() const {
    return CalcFinishChapterMoneyReward() + CalcPlatinumKeyReceivedMoneyReward() + CalcUnlockedCharacterMoneyReward() +
           CalcChoiceMoneyReward();
}

std::string Chapter::GenerateStatistic() const {
    std::string text = Format("{} characters unlocked x {}\nChar[{}, {}]\n", _numOfCharacterUnlocked,
                              UnlockCharacterExpReward->RewardValue(), CalcUnlockedCharacterExpReward(),
                              CalcUnlockedCharacterMoneyReward());
    text += Format("NumOfCollectedInventory : {} of {}\n", NumOfCollectedInventory(), NumOfInventory());
    for (const VideDialogueSave& record : G::Data()->UserData.VideDialogues) text += record.ToString() + "\n";
    text += Format("ChoiceReward[{}, {}]\n", CalcChoiceExpReward(), CalcChoiceMoneyReward());
    text += Format("Finalizing[{}, {}]\n", CalcFinishChapterExpReward(), CalcFinishChapterMoneyReward());
    text += Format("Platinum[{}, {}, {}]", CalcPlatinumKeyReward(), CalcPlatinumKeyReceivedExpReward(),
                   CalcPlatinumKeyReceivedMoneyReward());
    return text + Format("Total = {} XP & {} cash notes", CalcTotalExpReward(), CalcTotalMoneyReward());
}

std::string Chapter::ToString() const {
    return Format(
        "Chapter ###########\nChapterDB : {}\nChapterSave : {}\nChapterUnlockPrices : {}\nCurSubChapter : {}"
        "\nSubChapters : {}\nBonusSubChapters : {}\nCharacters : {}",
        _db, _saveData, Json::ToString(_prices), _currentSubChapter ? ToText(_currentSubChapter->ID()) : "null",
        CalcNumOfSubChapter(), _bonusSubChapters.size(), _characters.size());
}

REFLECT(Chapter) {
    PROPERTIES(ID, Name, Unlocked, Started, Completed, EpisodeID, ImageName, PrefabFile, IsAvailable, Quote, Score,
               NumberStar, Rank, FirstLoad, NarratorName, SubChapters, BonusSubChapters, FirstSubChapter,
               CurrentSubChapter, LastSubChapterID, IsStartOfSubChapter, IsEndOfSubChapter,
               IsEndOfSubChapterForChapterEnded, History, Characters, NumOfCharacterUnlocked, Prices, NumOfChoice,
               NumOfInventory, NumOfCollectedInventory, InventoryCollected, NumOfPlatinumKeyReceived);
    FIELDS(ExpReward, MoneyReward, UnlockCharacterExpReward, UnlockCharacterMoneyReward, PlatinumKeyReward,
           PlatinumKeyReceivedExpReward, PlatinumKeyReceivedMoneyReward, QuizList);
    METHODS(GetEpisode, CalcNumOfSubChapter, AvailableSubChapter, MoveNext, MovePrevious, MoveFirst,
            MoveToLastSubChapter, Unlock, Start, Complete, Reset, CalcNumOfCharacterUnlocked, HasCompletedAllQuiz,
            GetUnlockCurrencyType, GetNumOfCollectedInventory, GetCollectedInventories, CollectInventory,
            CalcFinishChapterExpReward, CalcFinishChapterMoneyReward, CalcUnlockedCharacterExpReward,
            CalcUnlockedCharacterMoneyReward, CalcPlatinumKeyReward, CalcPlatinumKeyReceivedExpReward,
            CalcPlatinumKeyReceivedMoneyReward, CalcChoiceExpReward, CalcChoiceMoneyReward, CalcTotalExpReward,
            CalcTotalMoneyReward, GenerateStatistic, ToString);
    // The name is overloaded, so the signature has to say which version is meant: the one that
    // takes a currency.
    OVERLOAD(GetUnlockPrice, double, (CurrencyType) const);
}

REFLECT(TreeObject<ChapterQuiz>) {
    PROPERTIES(Head, Current, Tail, Count);
    METHODS(GetNode);
}

}  // namespace narvelle
