#pragma once

#include <memory>

#include "story/ChapterChoice.h"
#include "story/Playable.h"
#include "story/VideDialogue.h"

namespace narvelle {

/// One dialogue file of a chapter: a link in the chapter's chain, with its choices and the records of those picked.
class SubChapter : public Playable<SubChapterDB, SubChapterSave> {
public:
    using Playable::Playable;

    int ChapterID() const { return _db.ChapterId; }
    const std::string& DialogueFile() const { return _db.DialogueFile; }
    narvelle::CurrencyType CurrencyType() const { return _db.CurrencyType; }
    double Price() const { return _db.Price; }
    SubChapterType Type() const { return _db.Type; }

    /// Time travel opens every sub-chapter without touching its saved flag.
    bool Unlocked() const;
    /// Charges the price unless forced.
    bool Unlock(bool force);
    void Start() { SetStarted(true); }
    void Complete();
    /// Back to locked and unplayed. What was bought stays bought.
    void Reset();

    SubChapter* Prev() const { return _prev; }
    void SetPrev(SubChapter* prev) { _prev = prev; }
    SubChapter* Next() const { return _next; }
    void SetNext(SubChapter* next) { _next = next; }
    /// Links one that is in no chain yet into this one's. Ids give the order, but a normal sub-chapter that meets a
    /// bonus one goes before it.
    void AddNode(SubChapter* node);
    SubChapter* GetFirstSubChapter();
    /// The length of the whole chain.
    int Count();
    std::string GetStringNodes();

    const std::vector<std::unique_ptr<ChapterChoice>>& Choices() const { return _choices; }
    /// Gives the choice its rewards. Add the saved records first: they tell whether those were paid.
    void AddChoice(std::unique_ptr<ChapterChoice> choice);
    ChapterChoice* GetChapterChoice(int choiceNumber) const;

    const std::vector<std::unique_ptr<VideDialogue>>& VideDialogues() const { return _videDialogues; }
    VideDialogue* AddVideDialogue(VideDialogueSave& record);
    /// Null until an option with that number has been picked.
    VideDialogue* GetVideDialogue(int choiceNumber);
    /// Made on first use.
    VideDialogue* GetVideDialogue(const std::string& videID, int choiceNumber);

    /// Records a pick and charges nothing; `ChapterManager::ChooseChoice` is the way in. False when already taken.
    bool ChooseChoice(const std::string& videID, int choiceNumber, double price, narvelle::CurrencyType currency,
                      int num, int inventoryID, double numOfInventory);
    void ChooseChoice(ChapterChoice* choice, int num);
    /// Pays the rewards and the items of the options taken in this play.
    void FetchReward();

    std::string ToString() const;

private:
    void attachBefore(SubChapter* node);
    void attachAfter(SubChapter* node);
    void linkBetween(SubChapter* prev, SubChapter* next);
    void chooseChoice(int choiceNumber, int num) { ChooseChoice(GetChapterChoice(choiceNumber), num); }
    VideDialogue* findRecord(int choiceNumber) const;

    SubChapter* _prev = nullptr;
    SubChapter* _next = nullptr;
    std::vector<std::unique_ptr<ChapterChoice>> _choices;
    std::vector<std::unique_ptr<VideDialogue>> _videDialogues;
};

}  // namespace narvelle
