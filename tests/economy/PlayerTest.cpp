/*
 * Drives the player's balances through a running game and checks what follows from them: generated
 * keys, levels, purchases, the counted display, daily logins and statistics. A typical test boots,
 * changes a currency with `Add`, lets the clock run and compares a balance or the events gathered
 * in `heard`. `TakeHeard` empties that list, so each comparison covers what was raised since the
 * one before. Many expected values build on 100 money and one key at the start.
 */
#include <map>

#include "characters/VotingManager.h"
#include "core/engine/GameEngine.h"
#include "economy/CurrencyEngine.h"
#include "economy/EconomyTest.h"
#include "economy/Price.h"
#include "economy/StatisticEngine.h"
#include "economy/easter_eggs/EasterEggManager.h"

namespace narvelle {
namespace {

using enum CurrencyType;
using testing::ElementsAre;
using PlayerTest = EconomyTest;

TEST_F(PlayerTest, FreePartsFollowTheirTotalsAndStopAtZero) {
    Boot();
    Add(VadUzid, 8);
    Listen(Player().OnFreeVadUzidAdded, "free");
    Listen(Player().OnVadUzidAdded, "total");
    Player().OnCurrencyAdded.Subscribe(
        this, [this](CurrencyType type, double value, double before, double after, CurrencySource) {
            heard.push_back(Format("{}({},{},{})", type, value, before, after));
        });
    // Free units also count in the total, so both events fire and 8 + 2 gives 10. The before and
    // after values are -1, the same answer `GetCurrencyValue` gives for a free part.
    Add(FreeVadUzid, 2);
    EXPECT_EQ(TakeHeard(), "free total FreeVadUzid(2,-1,-1)");
    // Spending 3 takes the total from 10 to 7 and the free part from 2 to 0 rather than to -1.
    Add(VadUzid, -3);
    EXPECT_EQ(TakeHeard(), "total free VadUzid(-3,10,7)");
    EXPECT_EQ(Player().FreeVadUzid(), 0);

    // Keys are whole, and halves round to the even number: 2.5 gives 2 and 3.5 gives 4.
    Add(Key, 2.5);
    Add(Key, 3.5);
    EXPECT_EQ(Player().Key(), 1 + 2 + 4);
    EXPECT_EQ(Player().FreeKey(), 1);
    Add(Key, -9);
    EXPECT_EQ(Player().Key(), 0);
    EXPECT_EQ(Player().FreeKey(), 0);
    // Money has no floor at zero, unlike keys: 100 - 130 leaves -30.
    Add(Money, -130);
    EXPECT_EQ(Player().Money(), -30);
}

TEST_F(PlayerTest, OnlyCurrenciesWithABalanceCanBeShort) {
    Boot();
    for (CurrencyType type : {Money, VadUzid, Key, Exp, PlatinumKey})
        EXPECT_TRUE(Price(type, 101).InsufficientCurrency());
    for (CurrencyType type : {None, RealCash, Icon, FreeKey, FreeVadUzid}) {
        EXPECT_FALSE(Price(type, 101).InsufficientCurrency());
        EXPECT_EQ(Player().GetCurrencyValue(type), -1);
    }
    EXPECT_EQ(Price(Money, 100).ToString(), R"({"CurrencyType":"Money", "Value":100, "Insufficient":"False"})");
}

TEST_F(PlayerTest, InitialMoneyIsAddedOnceToWhatWasEarnedBeforeTheStart) {
    Publish();
    Launch();
    // `Publish` and `Launch` are called singly so that this handler is in place before the engine
    // has started. Its 7 is earned first, and the initial 100 is added to it instead of replacing
    // it.
    Player().OnInitialized.Subscribe(this, [] { Add(Money, 7); });
    ASSERT_TRUE(app->RunUntil([] { return G::Engine()->Started(); }));
    EXPECT_EQ(Player().Money(), 107);
    EXPECT_TRUE(G::Statistic()->IsFirstSession());
    PauseFor(5);
    EXPECT_EQ(Player().Money(), 107);
    Restart();
    EXPECT_EQ(Player().Money(), 107);
    EXPECT_FALSE(G::Statistic()->IsFirstSession());
}

TEST_F(PlayerTest, WaitsForTheEngineThatItIsHanded) {
    EngineBase services;
    Publish();
    Launch();
    Player().WaitFor(&services);
    app->RunSeconds(5);
    EXPECT_FALSE(Player().Initialized());
    services.InitializeEngine();
    EXPECT_TRUE(app->RunUntil([] { return G::Engine()->Started(); }));
}

TEST_F(PlayerTest, AccountsAndLoginFlagsOutliveARestart) {
    Boot();
    SocialAccountSave* profile = Player().GetAccountSave("google");
    profile->AccountId = "g-1";
    profile->DisplayName = "Mirel";
    profile->Email = "mirel@example.test";
    Player().SetIsGoogleLoggedOn(true);
    Restart();
    EXPECT_TRUE(Player().IsGoogleLoggedOn());
    EXPECT_FALSE(Player().IsFacebookLoggedOn());
    EXPECT_EQ(Player().GetAccountSave(SocialAccountType::Google)->DisplayName, "Mirel");
    Player().RemoveAccountSave(SocialAccountType::Google);
    EXPECT_EQ(Player().GetAccountSave(SocialAccountType::Google)->DisplayName, "");
}

TEST_F(PlayerTest, KeysAreGeneratedUpToTheCapAndAgainAfterOneIsSpent) {
    Boot();
    std::vector<double> shownKeys;
    G::Currency()->OnCurrencyChanged.Subscribe(this, [&](double, double, CurrencyType type) {
        if (type == FreeKey) shownKeys.push_back(Player().Key());
    });
    Pass(598);
    EXPECT_EQ(Player().Key(), 1);
    Pass(2);
    EXPECT_EQ(Player().Key(), 2);
    // The status bar counts the generated key out like any other.
    app->RunSeconds(3);
    ASSERT_FALSE(shownKeys.empty());
    EXPECT_EQ(shownKeys.back(), 2);
    // The cap binds the free part alone. The total goes from 2 to 12; of the 9 free keys just 3
    // fit on top of the 2 held, so the free part ends at 5 and the total at 15.
    Add(Key, 10);
    Add(FreeKey, 9);
    Pass(700);
    EXPECT_EQ(Player().FreeKey(), 5);
    EXPECT_EQ(Player().Key(), 15);

    // No period runs at the cap, so time away there does not shorten the next one.
    Restart(TimeSpan::FromSeconds(1000));
    Add(Key, -1);
    EXPECT_NEAR(Player().KeyGeneratorTimer().TimeRemaining().TotalSeconds(), 600, 0.01);
    Pass(600);
    EXPECT_EQ(Player().Key(), 15);
}

TEST_F(PlayerTest, TimeAwayBecomesKeysAndShortensTheNextPeriod) {
    const auto expectKeys = [](double keys, double secondsToNext) {
        EXPECT_EQ(Player().Key(), keys);
        EXPECT_NEAR(Player().KeyGeneratorTimer().TimeRemaining().TotalSeconds(), secondsToNext, 3);
    };
    Boot();
    Pass(450);
    Restart(TimeSpan::FromSeconds(50));
    expectKeys(1, 100);
    // The running period counts a short pause itself, so the period after it is a whole one.
    PauseFor(50);
    expectKeys(1, 50);
    Pass(50);
    expectKeys(2, 600);
    // 1000 seconds are one period of 600 plus 400 of the next, which leaves 200. The pause of 400
    // then finishes that period and goes 200 into another, leaving 400.
    Restart(TimeSpan::FromSeconds(1000));
    expectKeys(3, 200);
    PauseFor(400);
    expectKeys(4, 400);
    PauseFor(0);
    expectKeys(4, 400);
    // 40000 days are 3,456,000,000 seconds, more than a signed 32-bit integer holds; the gain
    // still stops at the cap.
    Restart(TimeSpan::FromDays(40000));
    EXPECT_EQ(Player().Key(), 5);
}

TEST_F(PlayerTest, AGeneratorWithoutAnIntervalGivesNothing) {
    db.Player.KeyGeneratorInterval = 0;
    Boot();
    // Even a remaining time set by hand must not start a generator whose interval is 0.
    Player().SetKeyGenTimeRemaining(10);
    Restart(TimeSpan::FromHours(1));
    Pass(100);
    EXPECT_EQ(Player().Key(), 1);
}

TEST_F(PlayerTest, ALargeGainClimbsOneLevelForEachCheck) {
    AddReward(1, RewardType::Key, 2);
    for (int level : {2, 3, 4})
        db.PlayerLevels.Add({.Id = level, .Trigger = "Player.Exp >= 100", .RewardTemplateId = 1});
    Boot();
    Player().OnLevelUp.Subscribe(this, [this](int level, const RewardList& rewards, bool hasNext) {
        heard.push_back(Format("level {}, {} x {}, {}", level, rewards.size(), rewards.at(0)->RewardValue(), hasNext));
    });
    // Each level costs its 100. Adding 330 runs one check: level 2, with 230 left. Of the three
    // checks below, two climb to levels 3 and 4 and the last finds no further row, leaving 30.
    Add(Exp, 330);
    EXPECT_EQ(Player().Level(), 2);
    EXPECT_EQ(TakeHeard(), "");
    app->RunSeconds(4);
    EXPECT_EQ(TakeHeard(), "level 2, 1 x 2, True");

    for (int i = 0; i < 3; ++i) Player().CheckLevel();
    app->RunSeconds(8);
    // Levels 3 and 4 share one announcement with their key rewards merged, 2 + 2 = 4. Together
    // with the starting key and the first reward that makes 7.
    EXPECT_EQ(TakeHeard(), "level 4, 1 x 4, False");
    EXPECT_EQ(Player().Key(), 7);
    EXPECT_EQ(Player().Exp(), 30);
    EXPECT_EQ(Player().TotalExp(), 330);
    EXPECT_EQ(Player().GetNextLevelExp(), 10000);
}

TEST_F(PlayerTest, ALevelUpIsAnnouncedHalfASecondLaterWhateverTheFrameRate) {
    const double frameRates[] = {60, 20, 30, 144};
    for (int level = 2; level <= 1 + std::ssize(frameRates); ++level)
        db.PlayerLevels.Add({.Id = level, .Trigger = "Player.Exp >= 10"});
    Boot();
    Listen(Player().OnLevelUp, "level up");
    for (const double frameRate : frameRates) {
        Add(Exp, 10);
        double waited = 0;
        // Fed as the game engine feeds it, one frame at a time.
        for (; heard.empty() && waited < 5; waited += 1 / frameRate) Player().UpdateTimeElapsed(1 / frameRate);
        EXPECT_EQ(TakeHeard(), "level up") << frameRate;
        EXPECT_NEAR(waited, 0.5, 0.15) << frameRate;
    }
    EXPECT_EQ(Player().Level(), 5);
}

TEST_F(PlayerTest, ALevelsOwnExperienceCanReachTheNext) {
    AddReward(1, RewardType::Exp, 25);
    db.PlayerLevels = {{.Id = 2, .Trigger = "Player.Exp >= 10", .RewardTemplateId = 1},
                       {.Id = 3, .Trigger = "Player.Exp >= 20"}};
    Boot();
    // Level 2 costs the 10 and pays 25; adding that reward checks again, so level 3 takes 20 and
    // leaves 5.
    Add(Exp, 10);
    EXPECT_EQ(Player().Level(), 3);
    EXPECT_EQ(Player().Exp(), 5);
}

TEST_F(PlayerTest, APurchaseTellsBeingShortFromOwningAlready) {
    AddReward(1, RewardType::PlatinumKey, 3);
    Boot();
    EasterEgg* egg = G::EasterEgg()->GetEasterEgg("Moth");
    egg->SetName("moth");
    egg->SetCurrencyType(Money);
    egg->SetPrice(120);
    egg->SetReward(1);
    Listen(G::EasterEgg()->OnUnlocked, "unlocked");
    // The balance is noted at the moment of the event, which comes before the price is taken,
    // hence "True at 120".
    Player().OnPurchase.Subscribe(this, [this](IPurchasable*, bool success, const std::string& message) {
        heard.push_back(Format("{} at {}: {}", success, Player().Money(), message));
    });

    EXPECT_FALSE(G::EasterEgg()->Unlock(egg, false));
    EXPECT_EQ(TakeHeard(), "False at 100: insufficient(price : 120, own : 100)");
    Add(Money, 20);
    EXPECT_TRUE(G::EasterEgg()->Unlock(egg, false));
    EXPECT_EQ(TakeHeard(), "True at 120: Item 'moth' has been purchased successfuly... unlocked");
    // Ownership is checked before the balance: with no money left, this reports the egg as bought
    // and asks for no popup.
    EXPECT_FALSE(G::EasterEgg()->Unlock(egg, false));
    EXPECT_EQ(TakeHeard(), "False at 0: Item 'moth' already bought !!!");
    EXPECT_THAT(popups, ElementsAre(Money));
    EXPECT_EQ(Player().PlatinumKey(), 3);

    Restart();
    EXPECT_TRUE(G::EasterEgg()->GetEasterEgg("MOTH")->Bought());
    EasterEgg* gift = G::EasterEgg()->GetEasterEgg("gift");
    gift->SetCurrencyType(Money);
    gift->SetPrice(5);
    EXPECT_TRUE(G::EasterEgg()->Unlock(gift, true));
    EXPECT_EQ(gift->ID(), 1);
    EXPECT_EQ(Player().Money(), 0);
}

TEST_F(PlayerTest, TheDisplayedMoneyAlwaysArrivesAtTheBalance) {
    Boot();
    std::vector<double> shown;
    G::Currency()->OnCurrencyChanged.Subscribe(this, [&](double value, double, CurrencyType type) {
        if (type == Money) shown.push_back(value);
    });
    // A payment while most of a gain has been shown: smaller than the gain, equal to it, and larger.
    for (double payment : {50, 100, 130}) {
        Add(Money, 100);
        // The count takes two seconds, so after 1.5 part of the gain is still to come. A payment
        // of 100 then brings the balance back to where it was before the gain, and the display has
        // to turn round.
        app->RunSeconds(1.5);
        EXPECT_GT(shown.size(), 10u);
        EXPECT_LT(shown.back(), Player().Money());
        Add(Money, -payment);
        app->RunSeconds(3);
        EXPECT_EQ(shown.back(), Player().Money()) << payment;
        shown.clear();
        app->RunSeconds(1);
        EXPECT_TRUE(shown.empty());
    }
}

TEST_F(PlayerTest, TheDisplayCountsEachChangeOutInTwoSeconds) {
    Boot();
    std::map<CurrencyType, double> shown;
    G::Currency()->OnCurrencyChanged.Subscribe(this,
                                               [&](double value, double, CurrencyType type) { shown[type] = value; });
    // The free keys are shown on their own, counted from 0.
    const struct {
        CurrencyType Type;
        double Change, StartsAt;
    } changes[] = {{VadUzid, 10, 0}, {Key, 4, 1}, {Money, -60, 100}, {FreeKey, 2, 0}};
    for (const auto& [type, change, startsAt] : changes) {
        Add(type, change);
        app->RunSeconds(1);
        // After one second the value is near the middle, for money 100 - 60 / 2 = 70, give or take
        // 6; after the full count it must match exactly.
        EXPECT_NEAR(shown[type], startsAt + change / 2, std::abs(change) / 10) << ToText(type);
        app->RunSeconds(1.2);
        EXPECT_EQ(shown[type], startsAt + change) << ToText(type);
    }
}

TEST_F(PlayerTest, EachNewCalendarDayIsOneDailyLogin) {
    startTime = DateTime(2030, 6, 15, 23, 30);
    db.VotingTickets.Add({.Id = 3});
    Boot();
    G::Statistic()->OnDailyLogin.Subscribe(this,
                                           [this](int days, const RewardList&) { heard.push_back(ToText(days)); });
    // From 23:30 the clock goes to 23:45, 00:15, 00:15 again, 12:15 on the 19th and back to 12:15
    // on the 18th. Two steps reach a later date, and the event tells the whole days gone by: 0
    // after less than an hour, 3 after 84 hours. Going back a day is no login.
    for (double hours : {0.25, 0.5, 0.0, 84.0, -24.0}) PauseFor(hours * 3600);
    EXPECT_EQ(TakeHeard(), "0 3");
    EXPECT_EQ(G::Voting()->GetVotingTicket(3)->NumOfTicket(), 2);
    EXPECT_NEAR(G::Statistic()->OfflineTime(), -24 * 3600, 1);
}

TEST_F(PlayerTest, StatisticsIgnoreCaseAndLosses) {
    Boot();
    StatisticEngine& statistics = *G::Statistic();
    Listen(statistics.OnStatisticChanged, "changed");
    Listen(statistics.OnStatisticRemoved, "removed");
    for (double value : {2, 0, -1, 3}) statistics.AddStatisticValue("Taps", value);
    // Reading ignores letter case, but removal does not: "TAPS" removes nothing. Adding 0 or -1
    // has no effect either, so the sum is 2 + 3 = 5.
    statistics.RemoveStatisticValue("TAPS");
    EXPECT_EQ(statistics.GetStatisticValue("taps"), 5);
    statistics.RemoveStatisticValue("Taps");
    statistics.RemoveStatisticValue("taps");
    EXPECT_EQ(TakeHeard(), "changed changed removed");
    EXPECT_EQ(statistics.GetStatisticValue("Taps"), 0);
}

}  // namespace
}  // namespace narvelle
