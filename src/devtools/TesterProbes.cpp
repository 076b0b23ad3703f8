// The test driver's routines that no button runs.
#include "characters/CharacterManager.h"
#include "characters/VotingManager.h"
#include "content/DataManager.h"
#include "content/DownloadEngine.h"
#include "content/GameDBEngine.h"
#include "core/GameUtil.h"
#include "core/collections/Listing.h"
#include "core/engine/GameEngine.h"
#include "devtools/EventLog.h"
#include "devtools/Tester.h"
#include "economy/PlayerManager.h"
#include "economy/StatisticEngine.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/shop/GameItemManager.h"
#include "economy/trophies/TrophyManager.h"
#include "economy/tutorials/TutorialManager.h"
#include "platform/base/Log.h"
#include "story/ChapterManager.h"
#include "story/EpisodeManager.h"
#include "story/StoryManager.h"

namespace narvelle {
namespace {

// Serves as a character's first name and also as a resource name, so the asset bundle probe needs
// both to exist under it.
constexpr const char* kCharacter = "kelvoth";
constexpr const char* kDialogue = "2222";

void LogPurchase(std::string_view moment, const GameItem& item) {
    // The item's value, read as an integer, is the ID of a voting ticket, so the entry shows the
    // ticket next to both balances.
    Log::Error("{} : {}\n{}\nMoney : {}, VadUzid : {}", moment, item, G::Voting()->GetVotingTicket(ToInt(item.Value())),
               G::Player()->Money(), G::Player()->VadUzid());
}

void LogExpression(std::string_view moment, const CharExpression& expression) {
    Log::Error("{} [Money : {}, Bought : {}, Locked : {}]", moment, G::Player()->Money(), expression.Bought(),
               expression.Locked());
}

// Puts statistics, inventories and the key balance into one entry, so that the entries before and
// after a conversion can be compared.
void LogCollection(std::string_view moment) {
    Log::Error("{} : {}\n{}PlatinumKey : {}", moment, G::Statistic(), Listing(G::Inventory()->Inventories()),
               G::Player()->PlatinumKey());
}

}  // namespace

void Tester::TestEpisode() {
    Log::Error("CurChapter : {}", G::Chapter()->CurrentChapter());
    Log::Error("CurEpisode : {}", G::Episode()->CurrentEpisode());
    Log::Error("CurStory : {}", G::Story()->CurrentStory());
}

void Tester::testAssetBundle() {
    const Character* character = G::Character()->GetCharacterByFirstName(kCharacter);
    Log::Error("{}", character);
    Log::Error("{}", G::GameDB()->GetResource(kCharacter));
    // A missing character gives a null expression and no fetch. The sprite comes through the
    // callback, which may run after this routine has returned.
    if (CharExpression* expression = character ? character->Expression() : nullptr)
        expression->FetchSprite([](const SpritePtr& sprite) { Log::Error("Download Sprite completed : {}", sprite); });
}

void Tester::testDownload() {
    const ResourceFile* resource = G::GameDB()->GetResource(kCharacter);
    // A missing resource and a download object that could not be made both end as null, so one
    // test covers both.
    const DownloadObjectPtr download = resource ? DownloadEngine::createDownloadObject(resource) : nullptr;
    if (!download) return;
    Log::Error("Before : {}", download);
    // The "After" line below is written once the request is made and need not show a finished
    // download. "After.Completed" comes from this callback.
    G::Download()->Download(download, [](const DownloadObject* done) { Log::Error("After.Completed : {}", done); });
    Log::Error("After : {}", download);
}

void Tester::testGameItem() {
    const GameItem* item = G::GameItem()->GetGameItem(13);
    if (!item) return;
    // Overwrites the balances so that the price can be read from the log: starting at 1000, a
    // Money of 900 afterwards means that the item cost 100.
    G::Player()->SetMoney(1000);
    G::Player()->SetVadUzid(100);
    LogPurchase("Before", *item);
    G::GameItem()->BuyGameItem(item->ID());
    LogPurchase("After", *item);
}

// Only subscribes; the lines come from the handler whenever the engine raises OnUpdate.
void Tester::testGameItemDiscount() { G::Engine()->OnUpdate.Subscribe(this, EventLog::onGameItemUpdate); }

void Tester::testBuyExpression() {
    const CharExpression* expression = G::Character()->GetExpression(11);
    if (!expression) return;
    // The handler logs one purchase and then takes itself off the event. Unsubscribe is its last
    // statement, so nothing it captured is used once it has been removed.
    G::Character()->OnBuyExpression.Resubscribe(this, [this](const CharExpression* bought) {
        EventLog::onBuyExpression(bought);
        G::Character()->OnBuyExpression.Unsubscribe(this);
    });
    LogExpression("Before", *expression);
    // The lock hangs on the expression's chapter, so it is the chapter that is unlocked, and this
    // has to happen before the purchase.
    if (expression->Locked()) G::Chapter()->ForceUnlock(expression->ChapterID());
    G::Character()->BuyExpression(expression->ID());
    LogExpression("After", *expression);
}

void Tester::testVoteLevelUp() {
    PlayerManager* player = G::Player();
    VotingTicket* ticket = G::Voting()->GetVotingTicket(4);
    const Character* character = G::Character()->GetCharacter(1);
    // Tested before the first balance is written, so a missing ticket or character leaves the
    // player's values as they were.
    if (!ticket || !character) return;
    // Starts the player from zero with 100 of ticket 4, so that what later votes bring in can be
    // read straight from the balances. No vote is cast here.
    player->SetLevel(0);
    player->SetMoney(0);
    player->SetTotalExp(0);
    player->SetExp(0);
    ticket->SetNumOfTicket(100);
    Log::Error("Exp : {}, Money : {}, VoteExpReward : {}, VoteCashReward : {}\n{}", player->Exp(), player->Money(),
               player->VoteExpReward(), player->VoteCashReward(), character->GetCharacterVoteSave(1));
}

void Tester::TestChapter() {
    ChapterManager* chapters = G::Chapter();
    chapters->OnChapterUnlocked.Subscribe(this, EventLog::onChapterUnlocked);
    chapters->OnChapterStarted.Subscribe(this, EventLog::onChapterStarted);
    chapters->OnChapterCompleted.Subscribe(this, EventLog::onChapterCompleted);
    chapters->OnAllChapterCompleted.Subscribe(this, EventLog::onAllChapterCompleted);
    chapters->OnFetchReward.Subscribe(this, EventLog::onChapterFetchReward);
    // Only prepares the ground: it overwrites these two balances, and the chapters are then played
    // by hand with the handlers above in place.
    G::Player()->SetVadUzid(100);
    G::Player()->SetKey(1000);
}

void Tester::testWinner() {
    // One moment serves for the whole routine, so the winners and their vote counts are read for
    // the same time even if the clock moves on between the calls.
    const DateTime now = ODateTime::Now();
    const auto winners = G::Character()->GetWinner(1, now);
    if (!winners) return;
    // Raised before it is printed, so places count from 1 in the list's order. Winners with equal
    // votes still get different numbers.
    int place = 0;
    for (const Character* winner : *winners)
        Log::Error("{}. {} : {}", ++place, winner->Name(), winner->GetNumOfVote(G::Voting()->GetVote(1), now));
}

void Tester::testInventory() {
    // Subscribed before the purchase, so that statistics it changes are logged.
    G::Statistic()->OnStatisticChanged.Subscribe(this, EventLog::onStatisticChanged);
    G::Inventory()->BuyInventory(2, 2, CurrencyType::VadUzid, 5, false);
    Log::Error("{}\n{}", G::Inventory()->GetInventory(2), G::Data()->UserData.GetVideDialogueSave(kDialogue, 1));
}

void Tester::testTrophy() {
    G::Trophy()->OnTrophyUpdated.Subscribe(this, EventLog::onTrophyUpdated);
    G::Trophy()->OnTrophyUnlocked.Subscribe(this, EventLog::onTrophyUnlocked);
    // The purchase follows five seconds after the handlers are in place, so trophy events that it
    // raises are logged.
    StartRoutine(DoDelay(5, [] { G::Inventory()->BuyInventory(1, 0, CurrencyType::VadUzid, 1, false); }));
}

// Both parameters are taken by value because the coroutine goes on after its caller has returned,
// when a reference to the caller's lambda would dangle. The action is called untested, so it must
// not be empty.
Routine Tester::DoDelay(double seconds, Action action) {
    co_await Seconds(seconds);
    Log::Error("{} second passed...", seconds);
    action();
}

void Tester::TestPlatinumKey() {
    G::Inventory()->OnAllInventoryCollected.Subscribe(this, EventLog::onAllInventoryCollected);
    Log::Error("Choosen : {}", G::Chapter()->Choosen(kDialogue, 1));
    // The same choice is read before and after this call, so two equal lines mean that the check
    // left it alone.
    G::Inventory()->CheckAllChapterInventories();
    Log::Error("Choosen : {}", G::Chapter()->Choosen(kDialogue, 1));
    Log::Error("{}", G::Player());
}

void Tester::TestConversion() {
    InventoryManager* inventory = G::Inventory();
    // Pairs inventory 3 with 4 and inventory 1 with 6. Either lookup may give null, so both are
    // tested before anything is logged or converted.
    const InventoryManager::RequestList request{{inventory->GetInventory(3), 4}, {inventory->GetInventory(1), 6}};
    if (!request[0].Inventory || !request[1].Inventory) return;
    LogCollection("Before");
    inventory->ConvertToPlatinum(request);
    LogCollection("After");
}

void Tester::TestTutorial() {
    // Only subscribes, so a tutorial has to be set off in the game for a line to appear.
    G::Tutorial()->OnTutorialStarted.Subscribe(this, EventLog::onTutorialStarted);
    G::Tutorial()->OnTutorialCompleted.Subscribe(this, EventLog::onTutorialCompleted);
}

void Tester::TestHistoryString() {
    std::string history = ".";
    for (const int id : {3, 5, 2, 5, 6, 7, 3}) {
        // Each result is the next step's input, so the log shows the history build up over seven
        // steps. The IDs 3 and 5 come twice, which shows how a repeat is handled.
        history = GameUtil::GenerateHistoryString(history, ToText(id));
        Log::Error("{} : {}", id, history);
    }
}

}  // namespace narvelle
