#pragma once

#include <deque>

#include "characters/CharacterManager.h"
#include "characters/VotingManager.h"
#include "content/DataManager.h"
#include "economy/PlayerManager.h"
#include "story/ChapterManager.h"
#include "story/EpisodeManager.h"
#include "story/StoryManager.h"
#include "support/GameTest.h"

namespace narvelle {

struct Wallet {
    double Exp = 0;
    double Money = 0;
    double Keys = 0;
    double Coins = 0;

    Wallet& operator+=(const Wallet& change);
    bool operator==(const Wallet&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Wallet& wallet);

/// The engines on a small catalogue, which its constructor spells out. Story 1 has the episodes 1 (chapters 1-5) and 2
/// (chapters 6 and 7); story 2 has episode 3 (chapter 8). Chapter 1 has the sub-chapters 10, 12, 13 and the bonus 11.
class StoryTest : public GameTest {
protected:
    static constexpr int kLantern = 4;
    static constexpr int kRibbon = 5;

    StoryTest();
    /// A chapter that costs a key and pays 10 experience and 20 money, with one sub-chapter of ten times its id.
    void AddChapter(int id, int episodeID);

    /// Boots, and gives the player 20 keys and 50 coins.
    void Begin();
    /// Quits and boots again.
    void Relaunch();

    /// Buys the chapter, takes those choices of its first sub-chapter, completes it and resets it as the result popup
    /// does.
    static void Play(int chapterID, const std::vector<int>& choices = {});
    /// Takes a choice of the current sub-chapter.
    static bool Pick(int choiceNumber);
    /// Answers the oldest open call of that service, or the one that many places behind it, and returns what the call
    /// had sent.
    std::string Answer(const std::string& service, const std::string& reply, std::size_t later = 0);

    static Wallet Balances();
    static double Held(int inventoryID) { return G::Data()->UserData.GetInventorySave(inventoryID)->Value; }
    static Chapter* GetChapter(int id) { return G::Chapter()->GetChapter(id); }
    static std::vector<int> Chain(int chapterID) { return IDs(GetChapter(chapterID)->SubChapters()); }

    template <class T>
    static std::vector<int> IDs(const std::vector<T*>& list) {
        std::vector<int> ids;
        for (const T* item : list) ids.push_back(item->ID());
        return ids;
    }

    template <class Row, class Test>
    static void RemoveIf(RowList<Row>& rows, Test test) {
        while (const Row* row = rows.FindIf(test)) rows.Remove(row);
    }

    /// The currencies for which the not-enough-currency popup was asked.
    std::vector<CurrencyType> shortOf;
    /// The error lines since the last boot began.
    std::vector<std::string> errorLines;

private:
    std::map<std::string, std::deque<std::shared_ptr<HttpExchange>>> _openCalls;
};

}  // namespace narvelle
