/*
 * Keeps a sub-chapter's progress, its place in a chain of sub-chapters, and the choices made in
 * it. Unlocking checks and charges the price unless it is forced. The chain is doubly linked and
 * kept in order on insertion, so that walks can begin at any node. Choices hold the options and
 * their rewards, while dialogue records hold what was picked; records already loaded tell a new
 * choice whether its rewards were paid.
 */
#include "story/SubChapter.h"

#include "content/DataManager.h"
#include "core/G.h"
#include "core/Refuse.h"
#include "economy/PlayerManager.h"
#include "economy/rewards/RewardFactory.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

// Time travel opens the sub-chapter without touching the save. Code that needs the real state, as
// `Unlock` does, reads the saved flag instead.
bool SubChapter::Unlocked() const { return _saveData.Unlocked || G::Player()->TimeTravelActivated(); }

bool SubChapter::Unlock(bool force) {
    if (_saveData.Unlocked) return Refuse("SubChapter '{}' already unlocked !!!", Name());
    // Force skips both the funds check and the charge below, which is a negative addition: a price
    // of 30 adds -30.
    if (!force && !G::Player()->CheckFunds(CurrencyType(), Price())) {
        return Refuse("Insufficient currency value[{}] : {} !!!", CurrencyType(), Price());
    }
    SetUnlocked(true);
    if (!force) G::Player()->AddCurrencyValue(CurrencyType(), -Price());
    return true;
}

void SubChapter::Complete() {
    if (Completed()) return;
    SetCompleted(true);
    // Completing ends the started state, so the two flags are not left set together.
    SetStarted(false);
}

void SubChapter::Reset() {
    CDebug::Log("Reset Chapter : {}", ID());
    SetUnlocked(false);
    SetStarted(false);
    SetCompleted(false);
    for (const auto& choice : _choices) choice->Reset();
    for (const auto& record : _videDialogues) record->Reset();
}

void SubChapter::AddNode(SubChapter* node) {
    // Within one type the smaller id goes first, and an equal id goes after. Between types, a
    // Bonus lets the other node go before it; in other cases the new node goes after this one.
    const bool goesBefore = node->Type() == Type() ? node->ID() < ID() : Type() == SubChapterType::Bonus;
    goesBefore ? attachBefore(node) : attachAfter(node);
}

void SubChapter::attachBefore(SubChapter* node) {
    // Hands the node on to the neighbour, which compares again from its own place. With 1 and 3 of
    // one type linked, adding 2 at node 3 stops here, as 2 is not below 1, and links it between
    // them.
    if (_prev && node->ID() < _prev->ID()) return _prev->AddNode(node);
    node->linkBetween(_prev, this);
}

void SubChapter::attachAfter(SubChapter* node) {
    if (_next && _next->ID() < node->ID()) return _next->AddNode(node);
    node->linkBetween(this, _next);
}

// Sets both directions on both sides; null marks an end of the chain. The node must not be linked
// elsewhere yet, because its former neighbours are not updated.
void SubChapter::linkBetween(SubChapter* prev, SubChapter* next) {
    _prev = prev;
    _next = next;
    if (prev) prev->_next = this;
    if (next) next->_prev = this;
}

SubChapter* SubChapter::GetFirstSubChapter() {
    SubChapter* first = this;
    while (first->_prev) first = first->_prev;
    return first;
}

int SubChapter::Count() {
    int count = 0;
    for (const SubChapter* node = GetFirstSubChapter(); node; node = node->_next) ++count;
    return count;
}

std::string SubChapter::GetStringNodes() {
    std::vector<std::string> entries;
    for (const SubChapter* node = GetFirstSubChapter(); node; node = node->_next) {
        // This node is set off by double angle brackets, as in "[1]A,<<[2]B>>,[3]C".
        entries.push_back(Format(node == this ? "<<[{}]{}>>" : "[{}]{}", node->ID(), node->Name()));
    }
    return Strings::Join(entries, ",");
}

void SubChapter::AddChoice(std::unique_ptr<ChapterChoice> choice) {
    // Only records already in memory are searched, so a saved record has to be added before its
    // choice for the paid mark to carry over.
    const VideDialogue* record = findRecord(choice->ChoiceNumber());
    for (auto& reward : RewardFactory::CreateRewardsOfRow("ChapterChoices", ID(), choice->RewardTemplateID())) {
        reward->SetRewarded(record && record->Rewarded());
        choice->AddReward(std::move(reward));
    }
    _choices.push_back(std::move(choice));
}

ChapterChoice* SubChapter::GetChapterChoice(int choiceNumber) const {
    const auto found = std::ranges::find(_choices, choiceNumber, &ChapterChoice::ChoiceNumber);
    return found != _choices.end() ? found->get() : nullptr;
}

VideDialogue* SubChapter::AddVideDialogue(VideDialogueSave& record) {
    // The list holds owning pointers, so the returned address stays valid when the vector grows.
    return _videDialogues.emplace_back(std::make_unique<VideDialogue>(record)).get();
}

// A number may have been picked at several places over several plays; the record of this play is the one that counts.
VideDialogue* SubChapter::findRecord(int choiceNumber) const {
    VideDialogue* first = nullptr;
    for (const auto& record : _videDialogues) {
        if (record->SubChapterID() != ID() || record->ChoiceNumber() != choiceNumber) continue;
        // A value above 0 means picked and wins at once; otherwise the first match is returned.
        // Values of 0, 0 and 2 give the third record.
        if (record->Value() > 0) return record.get();
        if (!first) first = record.get();
    }
    return first;
}

VideDialogue* SubChapter::GetVideDialogue(int choiceNumber) {
    if (VideDialogue* record = findRecord(choiceNumber)) return record;
    // A record found in the save joins the list, and null means there is none there either.
    VideDialogueSave* saved = G::Data()->UserData.GetVideDialogueSave(ID(), choiceNumber);
    return saved ? AddVideDialogue(*saved) : nullptr;
}

VideDialogue* SubChapter::GetVideDialogue(const std::string& videID, int choiceNumber) {
    for (const auto& record : _videDialogues) {
        if (record->ID() == videID && record->ChoiceNumber() == choiceNumber) return record.get();
    }
    // Unlike the overload above, this one dereferences the save lookup, so it relies on getting a
    // record back.
    return AddVideDialogue(*G::Data()->UserData.GetVideDialogueSave(videID, choiceNumber));
}

bool SubChapter::ChooseChoice(const std::string& videID, int choiceNumber, double price,
                              narvelle::CurrencyType currency, int num, int inventoryID, double numOfInventory) {
    VideDialogue* record = GetVideDialogue(videID, choiceNumber);
    // The value doubles as the picked mark, so a `num` of 0 would leave the record open to another
    // choice.
    if (record->Value() > 0) return Refuse("Choice {}, {} already choosen!!!", videID, choiceNumber);
    chooseChoice(choiceNumber, num);
    record->SetPrice(price);
    record->SetCurrencyType(currency);
    record->SetValue(num);
    record->SetNumOfInventory(numOfInventory);
    record->SetInventoryID(inventoryID);
    record->SetChapterID(ChapterID());
    // `findRecord` matches on this id, so the pick can be found by its number alone from now on.
    record->SetSubChapterID(ID());
    return true;
}

void SubChapter::ChooseChoice(ChapterChoice* choice, int num) {
    if (!choice) return;
    // Counts add up over calls: 2 and a `num` of 1 make 3.
    choice->SetCount(choice->Count() + num);
    choice->SetChoosen(true);
}

void SubChapter::FetchReward() {
    for (const auto& choice : _choices) choice->FetchReward();
    for (const auto& record : _videDialogues) record->FetchReward();
}

std::string SubChapter::ToString() const {
    std::string choices;
    for (const auto& choice : _choices) choices += Format("\n\nChoice[{}] : {}", choice->ChoiceNumber(), choice);
    return Format(
        "SubChapter ##########\nSubChapterDB : {}\nSubChapterSave : {}\nChoices : {}"
        "\n================== Choices ========================{}\n==========================================",
        _db, _saveData, _choices.size(), choices);
}

REFLECT(SubChapter) {
    PROPERTIES(ID, Name, Unlocked, Started, Completed, ChapterID, DialogueFile, CurrencyType, Price, Type, Prev, Next,
               Choices, VideDialogues);
    METHODS(Unlock, Start, Complete, Reset, GetFirstSubChapter, Count, GetStringNodes, GetChapterChoice, FetchReward,
            ToString);
    OVERLOAD(GetVideDialogue, VideDialogue*, (int));
    OVERLOAD(GetVideDialogue, VideDialogue*, (const std::string&, int));
}

}  // namespace narvelle
