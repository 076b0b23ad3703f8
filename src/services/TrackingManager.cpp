/*
 * Turns events of the player, story, character, sound and account engines into tracked figures.
 * `Initialize` attaches the listeners and starts the check of the analytics SDK, whose answer
 * arrives through a shared `DependencyCheck` that a routine polls. The listeners build a key, a
 * value and sometimes a payload, and `doTrack` spreads these to the statistics and both outside
 * services. `Update` separately maintains the total time.
 */
#include "services/TrackingManager.h"

#include <atomic>
#include <cmath>

#include "audio/SoundManager.h"
#include "characters/Character.h"
#include "characters/CharacterManager.h"
#include "characters/Vote.h"
#include "characters/VotingTicket.h"
#include "core/CDebug.h"
#include "core/GameConfig.h"
#include "core/engine/EventQueueEngine.h"
#include "core/time/ODateTime.h"
#include "economy/PlayerManager.h"
#include "economy/StatisticEngine.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/trophies/TrophyManager.h"
#include "platform/base/Strings.h"
#include "platform/base/Time.h"
#include "platform/device/SocialNetwork.h"
#include "services/ThirdPartyGo.h"
#include "services/account/InviteManager.h"
#include "services/account/UserManager.h"
#include "story/Chapter.h"
#include "story/ChapterManager.h"
#include "story/Story.h"
#include "story/StoryManager.h"

namespace narvelle {
namespace {

using Tracking = TrackingManager;

// Serves the debug log only. An age of 20 and a location of X become `{"Age": "20","Location":
// "X"}`.
std::string PayloadText(const EventParameters& payload) {
    std::vector<std::string> entries;
    for (const auto& [name, value] : payload) entries.push_back(Format(R"("{}": "{}")", name, value));
    return "{" + Strings::Join(entries, ",") + "}";
}

// Age, gender and location come from the Facebook profile, whichever account the event is about.
// The further entries follow these common ones.
EventParameters UserPayload(const EventParameters& further = {}) {
    const SocialAccountSave* profile = G::Player()->GetAccountSave(SocialAccountType::Facebook);
    EventParameters payload{{"UserId", G::User()->UserID()},
                            {"UserName", G::User()->UserName()},
                            {"Age", ToText(profile->Age)},
                            {"Gender", profile->Gender},
                            {"Location", profile->Location}};
    payload.insert(payload.end(), further.begin(), further.end());
    return payload;
}

void TrackVote(Character*, VotingTicket* ticket, Vote* vote, bool success) {
    if (!success) return;
    // One vote is counted under three keys: overall, by ticket and by vote. A ticket A worth 5 on
    // a vote B adds 5 to `NumOfVote`, `NumOfVoteA` and `NumOfVoteB`.
    for (const std::string& name : {std::string(), ticket->Name(), vote->Name()}) {
        Tracking::doTrack("NumOfVote" + name, ticket->NumOfVote());
    }
}

// Relies on the ranking running from best to worst. The names travel in the payload, so the value
// is 0, and a ranking of one character names it as both best and worst.
void TrackRanking(const std::vector<Character*>& ranking) {
    if (ranking.empty()) return;
    const auto label = [](const Character* character) { return Format("{}_{}", character->ID(), character->Name()); };
    Tracking::doTrack(
        Tracking::CHAR_RATING, 0,
        {{Tracking::BEST_CHARACTER, label(ranking.front())}, {Tracking::WORST_CHARACTER, label(ranking.back())}});
}

// The sign chooses the key and the value is sent without it: a change of -30 counts as 30 under
// the "Used" key, one of +30 as 30 under the "Received" key. A change of 0 is not tracked.
void TrackCurrency(CurrencyType type, double amount, double, double, CurrencySource source) {
    if (amount == 0) return;
    std::string key = Format(amount > 0 ? Tracking::NUM_OF_CURRENCY_RECEIVED : Tracking::NUM_OF_CURRENCY_USED, type);
    if (source != CurrencySource::None) key += "_" + ToText(source);
    Tracking::doTrack(key, std::abs(amount));

    // This currency is counted a second time for the current story. The story's name goes behind
    // the key built above, so a known source stays part of it.
    if (type != CurrencyType::VadUzid) return;
    const Story* story = G::Story()->CurrentStory();
    story ? Tracking::doTrack(key + "_" + story->Name(), std::abs(amount))
          : CDebug::LogError("Current story is NULL !!!");
}

// The key names the item just bought, while the value is the sum over all inventories and the
// payload holds the single counts. Holding 2 of one and 3 of another sends 5.
void TrackInventory(Inventory* bought, int) {
    EventParameters counts;
    int total = 0;
    for (const Inventory* inventory : G::Inventory()->Inventories()) {
        const int count = G::Inventory()->GetNumOfCollectedInventory(inventory->ID());
        counts.emplace_back(inventory->Name(), ToText(count));
        total += count;
    }
    Tracking::doTrack(Format("NumOfInventory_{}", bought->ID()), total, counts);
}

void TrackInvites(int invited, const std::string& accountType, const std::optional<InviteData>& counters) {
    // Without counters a default `InviteData` stands in, so the payload has the same entries
    // either way.
    const InviteData data = counters.value_or(InviteData());
    Tracking::doTrack(Tracking::INVITE_DATA, invited,
                      UserPayload({{"AccountType", accountType},
                                   {"TotalInvited", ToText(data.TotalInvited)},
                                   {"TotalPlayed", ToText(data.TotalPlayed)},
                                   {"TotalCounted", ToText(data.TotalCounted)}}));
}

void TrackAccount(AccountSave* account) {
    if (!account) return;
    // Reports the account's counters with 0 new invitations, which leaves the invitation statistic
    // unchanged.
    TrackInvites(0, account->AccountType, account->InviteData);
    G::Player()->GetAccountSave(account->AccountType);  // every linked account has a profile from here on
    Tracking::doTrack(Tracking::NUM_OF_LOGIN, 1, UserPayload());
}

void TrackInstall(EventItem* item) {
    if (item->EventName != ThirdPartyGo::kTrackInstallSuccessEvent) return;
    // Marks the queued event as handled; without this it would stay in the queue and the install
    // could be counted again.
    item->Done = true;
    Tracking::doTrack(Tracking::AFFILIATE_DATA, 1,
                      UserPayload({{"IsAffiliateUser", ToText(G::User()->IsAffiliateUser())},
                                   {"ReferralLink", G::User()->ReferralLink()}}));
}

}  // namespace

/// Written by a thread of the SDK, which may outlive the game. `Status` is read only after `Done`.
struct TrackingManager::DependencyCheck {
    std::string Status;
    std::atomic<bool> Done = false;
};

void TrackingManager::Initialize() {
    const auto check = std::make_shared<DependencyCheck>();
    StartRoutine(AwaitAnalytics(check));
    // The callback captures the shared check and not `this`, so a late answer still writes to
    // living memory.
    Service<Analytics>().CheckDependencies([check](const std::string& status) {
        // The status has to be written before the flag. The atomic store publishes it to the
        // polling routine, which could otherwise read the string while it is being written.
        check->Status = status;
        check->Done = true;
    });
    ListenToPlay();
    ListenToAccount();
}

// Holds its own share of the check across the frames it waits. `ReportReady` is reached only with
// the available status; any other one ends the routine with `Initialized()` still false.
Routine TrackingManager::AwaitAnalytics(std::shared_ptr<DependencyCheck> check) {
    while (!check->Done) co_await NextFrame();
    if (check->Status != Analytics::kAvailable) {
        co_return CDebug::LogError("The analytics SDK lacks a dependency : {}", check->Status);
    }
    CDebug::Log("Analytics : {}", Service<Analytics>().DefaultInstance());
    ReportReady();
}

void TrackingManager::ListenToPlay() {
    G::Player()->OnAvatarChanged.Resubscribe(this, [] { doTrack("NumOfAvatarChanged", 1); });
    G::Player()->OnCurrencyAdded.Resubscribe(this, &TrackCurrency);
    G::Inventory()->OnBuyInventory.Resubscribe(this, &TrackInventory);
    G::Trophy()->OnTrophyUnlocked.Resubscribe(this, [] { doTrack("NumOfTrophy", 1); });
    G::Chapter()->OnChapterCompleted.Resubscribe(
        this, [](Chapter* chapter) { doTrack("NumOfChapterCompleted" + chapter->Name(), 1); });
    G::Character()->OnVote.Resubscribe(this, &TrackVote);
    // The rating is cut to a whole number, not rounded: 4.7 is tracked as 4.
    G::Character()->OnRate.Resubscribe(this, [](Character* character, double rating, bool) {
        doTrack("NumOfRate" + character->Name(), std::trunc(rating));
    });
    G::Character()->OnFetchRateCompleted.Resubscribe(this, &TrackRanking);
    G::Sound()->OnBGMPlay.Resubscribe(this, [] { doTrack("NumOfBGMPlayed", 1); });
    G::Sound()->OnBGMStop.Resubscribe(this, [] { doTrack("NumOfBGMStopped", 1); });
}

void TrackingManager::ListenToAccount() {
    G::User()->OnLoggedOn.Resubscribe(this, [] {
        doTrack(USER_DEVICE, 1);
        // Each linked account passes through `TrackAccount`, so a player with two of them adds 2
        // to `NUM_OF_LOGIN` at one log-on.
        for (AccountSave& account : G::User()->Accounts()) TrackAccount(&account);
    });
    G::User()->OnAccountConnected.Resubscribe(this, &TrackAccount);
    G::Invite()->OnInvite.Resubscribe(this, [](bool success, const std::string&, const InviteResponse& reply) {
        if (success) TrackInvites(reply.Invited, reply.AccountType, reply.InviteData);
    });
    G::EventQueue()->OnEventCalled.Resubscribe(this, &TrackInstall);
}

void TrackingManager::Update() {
    _timeElapsed += Time::Delta();
    if (_timeElapsed < _updateInterval) return;
    // Subtracting keeps the remainder, so the updates don't drift: at 1.02 seconds, 0.02 count
    // towards the next interval.
    _timeElapsed -= _updateInterval;
    // Measures the clock time since `INITIAL_TIME`, including the time the game was closed. The
    // result is in seconds and replaces the old value, so a missed update costs nothing.
    const double ticks = static_cast<double>(ODateTime::Now().Ticks()) -
                         G::Statistic()->GetStatisticValue(StatisticEngine::INITIAL_TIME);
    G::Statistic()->SetStatisticValue(TOTAL_TIME, ticks / TimeSpan::kTicksPerSecond);
}

// With the prefix `p`, the key `NumOfTrophy` becomes `p_NumOfTrophy` in all three places. The
// statistic adds the value to what it holds, so a value of 1 counts occurrences and 0 leaves the
// sum as it is.
void TrackingManager::doTrack(const std::string& key, double value, const EventParameters& payload) {
    const std::string name = G::GameConfig()->GetPublishPrefix() + "_" + key;
    const auto amount = static_cast<float>(value);  // the SDKs' precision
    G::Statistic()->AddStatisticValue(name, amount);
    Service<SocialNetwork>().LogAppEvent(name, amount, payload);
    Service<Analytics>().LogEvent(name, {name, amount}, payload);
    // The payload text is built only when the log is enabled.
    if (CDebug::IsEnabled()) CDebug::Log("doTrack[{} : {}]\n{}", name, amount, PayloadText(payload));
}

// Goes past `doTrack`: the event has no publish prefix and no value, and reaches neither the
// statistics nor the analytics.
void TrackingManager::LogGoToMainMenu() { Service<SocialNetwork>().LogAppEvent("to_main_menu", std::nullopt, {}); }

}  // namespace narvelle
