/*
 * Takes a timed item through payment, rewards, restarts and a trigger, and checks its events, the
 * player's flag and the time left. The fixture puts the time-travel row into `db` before a test
 * boots, so id 1 exists for the static helpers, which read the running game. The clock is moved by
 * `Pass`, `Restart` and `SkipTime`; the end of a run is noticed by a poll, not by the clock
 * moving.
 */
#include "economy/EconomyTest.h"
#include "economy/active_items/ActiveItemManager.h"
#include "economy/rewards/RewardFactory.h"

namespace narvelle {
namespace {

class ActiveItemTest : public EconomyTest {
protected:
    ActiveItemTest() { AddTimeTravel(); }

    static ActiveItemManager& Items() { return *G::ActiveItem(); }
    static double SecondsLeft() { return Items().GetActiveItem(1)->ActiveTimer().TimeRemaining().TotalSeconds(); }
    static void RewardTimeTravel(double seconds) {
        RewardFactory::CreateReward(RewardType::TimeTravel, seconds)->FetchReward();
    }
};

TEST_F(ActiveItemTest, APaidRunIsChargedOnceAndEndsByItself) {
    Boot();
    Listen(Items().OnActiveItemActivated, "activated");
    Listen(Items().OnActiveItemStopped, "stopped");
    Listen(Player().OnMoneyAdded, "charged");
    Player().SetMoney(10);
    EXPECT_TRUE(Items().Activate("TimeTravelEvent", false));
    // The first start spent all 10, yet this call asks for no popup: it is refused because a run
    // is going on, not for lack of money.
    EXPECT_FALSE(Items().Activate(1, false));
    EXPECT_TRUE(popups.empty());
    // The poll inside `Pass` adds 0.6 seconds, so this stops at 598.6 of 600 and the next step at
    // 601.2.
    Pass(598);
    EXPECT_TRUE(Player().TimeTravelActivated());
    Pass(2);
    EXPECT_FALSE(Player().TimeTravelActivated());
    EXPECT_EQ(TakeHeard(), "activated charged stopped");

    EXPECT_FALSE(Items().Activate(1, false));
    EXPECT_THAT(popups, testing::ElementsAre(CurrencyType::Money));
    EXPECT_TRUE(Items().Activate(1, true));
    EXPECT_EQ(Player().Money(), 0);
}

TEST_F(ActiveItemTest, RewardsStartOrLengthenARunAndLeaveThePaidOneWhole) {
    Boot();
    RewardTimeTravel(0);
    RewardTimeTravel(-5);
    EXPECT_FALSE(Items().GetActiveItem(1)->Activated());
    // 30 starts the run, 60 lengthens it to 90 and -20 is ignored, as 0 and -5 were without a run.
    for (double seconds : {30, 60, -20}) RewardTimeTravel(seconds);
    EXPECT_NEAR(SecondsLeft(), 90, 0.01);
    EXPECT_TRUE(Player().TimeTravelActivated());
    Pass(90);
    EXPECT_TRUE(Items().Activate(1, false));
    EXPECT_NEAR(SecondsLeft(), 600, 0.01);
}

TEST_F(ActiveItemTest, ARewardLengthensARunThatHasNoTimeLeft) {
    db.ActiveItems[0].Duration = 0;
    Boot();
    const ActiveItem* timeTravel = Items().GetActiveItem(1);
    ASSERT_TRUE(Items().Activate(1, true));
    RewardTimeTravel(30);
    Pass(60);
    EXPECT_TRUE(timeTravel->Activated()) << "a run without an end keeps going";

    db.ActiveItems[0].Duration = 600;
    Restart();
    ASSERT_TRUE(Items().Activate(1, true));
    // The run is over, but no poll has seen it yet.
    app->SkipTime(TimeSpan::FromSeconds(600));
    RewardTimeTravel(30);
    Poll();
    EXPECT_TRUE(Items().GetActiveItem(1)->Activated());
    // 30 from now, not added to an end already past; the tolerance covers the 0.6 seconds of the
    // poll.
    EXPECT_NEAR(SecondsLeft(), 30, 1);
}

TEST_F(ActiveItemTest, TheRunGoesOnWhileTheGameIsClosed) {
    Boot();
    Items().Activate(1, false);
    Restart(TimeSpan::FromSeconds(100));
    EXPECT_NEAR(SecondsLeft(), 500, 2);
    EXPECT_TRUE(Player().TimeTravelActivated());
    Restart(TimeSpan::FromSeconds(500));
    EXPECT_FALSE(Items().GetActiveItem(1)->Activated());
    EXPECT_FALSE(Player().TimeTravelActivated());
}

TEST_F(ActiveItemTest, ATriggerStartsAnEndlessItemOnceUntilItIsReset) {
    db.ActiveItems.Add({.Id = 2, .Name = "Luck", .Trigger = "Player.Money >= 100"});
    Boot();
    Poll();
    Player().SetMoney(0);
    Restart(TimeSpan::FromDays(2));
    Poll();
    const ActiveItem* luck = Items().GetActiveItemByName("LUCK");
    EXPECT_TRUE(Items().Stop(2));
    EXPECT_FALSE(Items().Stop(2));
    // The trigger holds again, but the item has already started once, so it takes `Reset` to start
    // it anew.
    Player().SetMoney(100);
    Poll();
    EXPECT_FALSE(luck->Activated());
    EXPECT_TRUE(Items().Reset(2));
    Poll();
    EXPECT_TRUE(luck->Activated());
    EXPECT_FALSE(Player().TimeTravelActivated());
}

}  // namespace
}  // namespace narvelle
