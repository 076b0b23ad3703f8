/*
 * Checks how configured rows turn into payments: rewards and their templates, trigger expressions,
 * trophies, tutorials and global rewards. A test fills `db` before `Boot`, then changes a balance
 * and polls so that the conditions are looked at again. Refused rows are looked for in the log
 * text, and a failing reward in what `TakeExceptions` returns. The player starts with 100 money
 * and one key, on which many of the triggers and sums rely.
 */
#include "core/Invoker.h"
#include "economy/EconomyTest.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/requirements/RequirementFactory.h"
#include "economy/rewards/GlobalRewardManager.h"
#include "economy/rewards/RewardFactory.h"
#include "economy/trophies/TrophyManager.h"
#include "economy/tutorials/TutorialManager.h"

namespace narvelle {
namespace {

using testing::HasSubstr;
using RewardTest = EconomyTest;

TEST_F(RewardTest, EachKindPaysIntoItsOwnPlace) {
    db.Inventories.Add({.Id = 4});
    Boot();
    struct Case {
        RewardType Type;
        const char* Value;
        const char* Place;
        double Gain, Paid;
    };
    // `FetchReward(2)` doubles the value. Gain is what the place grew by, Paid what the reward
    // says it gave. They differ for free keys: 6 are given, but from 1 the cap of 5 leaves room
    // for 4. "2.5" platinum keys are rounded to 2 before doubling, so 4 and not 5. For an
    // inventory reward the value is the item's id, and 2 pieces are paid; id 9 does not exist and
    // pays nothing.
    for (const Case& c :
         {Case{RewardType::Money, "2.5", "Player.Money", 5, 5}, Case{RewardType::VadUzid, "3", "Player.VadUzid", 6, 6},
          Case{RewardType::FreeVadUzid, "3", "Player.FreeVadUzid", 6, 6},
          Case{RewardType::Exp, "4", "Player.TotalExp", 8, 8}, Case{RewardType::Key, "3", "Player.Key", 6, 6},
          Case{RewardType::FreeKey, "3", "Player.FreeKey", 4, 6},
          Case{RewardType::PlatinumKey, "2.5", "Player.PlatinumKey", 4, 4},
          Case{RewardType::Inventory, "4", "Inventory.GetInventory(4).Value", 2, 2},
          Case{RewardType::Inventory, "9", "Inventory.GetInventory(4).Value", 0, 0},
          Case{RewardType::Last, "3", "Player.Money", 0, 0}}) {
        const auto read = [&] { return std::get<double>(Invoker::Invoke(c.Place)); };
        const double before = read();
        const auto reward = RewardFactory::CreateReward(c.Type, c.Value);
        reward->FetchReward(2);
        EXPECT_EQ(read() - before, c.Gain) << reward->Name();
        EXPECT_EQ(reward->CurrentRewardValue(), c.Paid) << reward->Name();
    }
    EXPECT_EQ(RewardFactory::CreateReward(CurrencyType::FreeVadUzid, 10)->Name(), "FreeVadUzid-10");
    EXPECT_EQ(RewardFactory::CreateReward(CurrencyType::RealCash, 10), nullptr);
    EXPECT_EQ(RewardFactory::CreateReward(CurrencyType::None, 10), nullptr);
}

TEST_F(RewardTest, ATemplatePaysOnceUntilResetAndSurvivesAFailingReward) {
    // No time-travel item is configured in this test, so the first reward of the template fails;
    // `FetchEach` has to go on to the second.
    AddReward(1, RewardType::TimeTravel, 60);
    // Id 0 counts as no template, so this row must not be found.
    AddReward(0, RewardType::Money, 1000);
    AddReward(1, RewardType::Money, 5);
    Boot();
    EXPECT_TRUE(RewardFactory::CreateRewardFromTemplate(0).empty());
    const RewardList rewards = RewardFactory::CreateRewardFromTemplate(1);
    FetchEach(rewards);
    EXPECT_THAT(TakeExceptions(), testing::ElementsAre(HasSubstr("No ActiveItem with TimeTravelEvent found !!!")));
    EXPECT_FALSE(rewards.at(0)->Rewarded());
    rewards.at(1)->FetchReward();
    EXPECT_EQ(Player().Money(), 105);
    rewards[1]->Reset();
    rewards[1]->FetchReward();
    EXPECT_EQ(Player().Money(), 110);
}

TEST_F(RewardTest, TriggersCompareOrAreRefused) {
    Boot();
    // "none" means that the factory builds no requirement: for empty text, a missing operator,
    // "==" and a decimal number. An unknown member does give a requirement, but one that is not
    // met. With two operators the second has no effect, as 100 > 1 holds and 100 > 200 would not.
    // One key against two is short, so the comparison with false fails.
    const std::pair<const char*, const char*> cases[] = {{"Player.Money >= 100", "True"},
                                                         {"Player.Money>100", "False"},
                                                         {"Player.Money<=100", "True"},
                                                         {"Player.Money < 100", "False"},
                                                         {"Player.Money != 99", "True"},
                                                         {"Player.Money > 1 > 200", "True"},
                                                         {"Player.Started = TRUE", "True"},
                                                         {"Player.InsufficientCurrency(Key, 2) = false", "False"},
                                                         {"Player.PlayerLevels.Count = 0", "True"},
                                                         {"Player.Nothing = 0", "False"},
                                                         {"Player = 0", "False"},
                                                         {"", "none"},
                                                         {"Player.Money", "none"},
                                                         {"Player.Money == 100", "none"},
                                                         {"Player.Money > 1.5", "none"}};
    for (const auto& [trigger, expected] : cases) {
        const auto requirement = RequirementFactory::CreateRequirement(RequirementType::Expression, trigger);
        EXPECT_EQ(requirement ? ToText(requirement->MeetRequirement()) : "none", expected) << trigger;
    }
}

TEST_F(RewardTest, FaultyRowsAreReportedAndGiveNothing) {
    AddReward(1, RewardType::Money, 5);
    db.PlayerLevels.Add({.Id = 2, .Trigger = "Player.Exp >= soon"});
    db.RequirementTemplates = {{.Id = 1, .Type = RequirementType::Key, .Value = "1"},
                               {.Id = 7, .Type = RequirementType::Key, .Value = "1"},
                               {.Id = 7, .Type = RequirementType::Expression, .Value = "Player.Level"}};
    // The player's one key meets the first row of requirement template 7, but the second row lacks
    // an operator, and that keeps global reward 1 from being offered at all.
    db.GlobalRewards = {{.Id = 1, .RequirementTemplateId = 7, .RewardTemplateId = 1},
                        {.Id = 2, .RequirementTemplateId = 8, .RewardTemplateId = 1},
                        {.Id = 3, .RequirementTemplateId = 1, .RewardTemplateId = 9}};
    // The expression asks for the trophy's own requirement, so reading it leads back to itself;
    // the trophy has to stay locked.
    db.Trophies.Add({.Id = 4, .Expression = "Trophy.GetTrophy(4).Requirement.MeetRequirement()", .TargetValue = 1});
    Boot();
    Add(CurrencyType::Exp, 1000);
    Poll();
    EXPECT_EQ(Player().Level(), 1);
    EXPECT_TRUE(G::GlobalReward()->GlobalRewardsMeetRequirement.empty());
    EXPECT_FALSE(G::Trophy()->GetTrophy(4)->Unlocked());
    for (const char* row :
         {"PlayerLevels[^\n]*2", "RequirementTemplates[^\n]*7", "GlobalRewards[^\n]*2", "GlobalRewards[^\n]*3"}) {
        EXPECT_THAT(LogText(), testing::ContainsRegex(row));
    }
}

TEST_F(RewardTest, ATrophyNeedsTheExactValueAndPaysOnce) {
    AddTimeTravel();
    db.Trophies.Add(
        {.Id = 1, .Expression = "Player.VadUzid", .TargetValue = 5, .ExpReward = 10, .PlatinumKeyReward = 1});
    Boot();
    Listen(G::Trophy()->OnTrophyUpdated, "updated");
    Listen(G::Trophy()->OnTrophyUnlocked, "unlocked");
    Listen(G::Trophy()->OnFetchReward, "paid");
    // The balance goes 4, 6, 6, 5, 5. Passing 5 on the way to 6 unlocks nothing; coming back to
    // exactly 5 does, without another "updated". The steps of 0 show that an unchanged value is
    // not announced.
    for (double change : {4, 2, 0, -1, 0}) {
        EXPECT_EQ(G::Trophy()->GetTrophy(1)->CurrentValue(), Player().VadUzid());
        Add(CurrencyType::VadUzid, change);
        Poll();
    }
    EXPECT_EQ(TakeHeard(), "updated updated unlocked paid");
    EXPECT_FALSE(Player().TimeTravelActivated());

    Restart();
    Poll();
    EXPECT_TRUE(G::Trophy()->ClaimTrophy(G::Trophy()->GetTrophy(1)));
    EXPECT_FALSE(G::Trophy()->ClaimTrophy(G::Trophy()->GetTrophy(1)));
    EXPECT_EQ(Player().TotalExp(), 10);
    EXPECT_EQ(Player().PlatinumKey(), 1);
}

TEST_F(RewardTest, TutorialsMoveByTheirTestsOrByCalls) {
    // Tutorial 1 starts when the keys equal 2 and completes once the player has started, which is
    // already so by then. Tutorial 2 has no expressions and moves by calls alone.
    db.Tutorials = {{.Id = 1,
                     .TriggerExpression = "Player.Key",
                     .TriggerTargetValue = "2",
                     .CompleteExpression = "Player.Started",
                     .CompleteTargetValue = "TRUE"},
                    {.Id = 2}};
    Boot();
    TutorialManager& tutorials = *G::Tutorial();
    Listen(tutorials.OnTutorialStarted, "started");
    Listen(tutorials.OnTutorialCompleted, "completed");
    Poll();
    EXPECT_EQ(TakeHeard(), "");
    Add(CurrencyType::Key, 1);
    app->RunSeconds(2);
    EXPECT_EQ(TakeHeard(), "started completed");
    tutorials.ResetTutorial(1);
    Poll();
    EXPECT_EQ(TakeHeard(), "started completed");

    EXPECT_FALSE(tutorials.CompleteTutorial(2));
    EXPECT_TRUE(tutorials.StartTutorial(2));
    EXPECT_TRUE(tutorials.CompleteTutorial(2));
    for (int id : {1, 2, 3}) EXPECT_FALSE(tutorials.StartTutorial(id));
    EXPECT_EQ(TakeHeard(), "started completed");
    for (const char* line :
         {"'2' not yet started !!!", "'1' already started !!!", "'2' already completed !!!", "'3' not found !!!"}) {
        EXPECT_THAT(LogText(), HasSubstr(line));
    }
}

TEST_F(RewardTest, AGlobalRewardWaitsForALateListenerAndOverARestart) {
    AddReward(1, RewardType::Money, 5);
    // Both rows of requirement template 1 must hold. Global reward 2 names no requirement and is
    // not offered, rather than offered at once.
    db.RequirementTemplates = {{.Id = 1, .Type = RequirementType::Key, .Value = "3"},
                               {.Id = 1, .Type = RequirementType::Expression, .Value = "Player.Level = 1"}};
    db.GlobalRewards = {{.Id = 1, .RequirementTemplateId = 1, .RewardTemplateId = 1}, {.Id = 2, .RewardTemplateId = 1}};
    // Returns a copy and looks the manager up on each call, so it still works after `Restart`.
    const auto waiting = [] { return G::GlobalReward()->GlobalRewardsMeetRequirement; };
    Boot();
    Listen(G::GlobalReward()->OnCompleted, "announced");
    Poll();
    EXPECT_TRUE(waiting().empty());
    Add(CurrencyType::Key, 2);
    app->RunSeconds(2);
    EXPECT_EQ(TakeHeard(), "announced");

    Restart();
    Poll();
    // The keys drop from 3 back to 1, but a requirement once met keeps its reward waiting until it
    // is completed. After that, 3 keys do not bring it back.
    Add(CurrencyType::Key, -2);
    Poll();
    ASSERT_EQ(waiting().size(), 1u);
    GlobalReward* gift = waiting()[0];
    EXPECT_TRUE(gift->Complete());
    EXPECT_FALSE(gift->Complete());
    Add(CurrencyType::Key, 2);
    Poll();
    EXPECT_TRUE(waiting().empty());
    EXPECT_EQ(Player().Money(), 105);
}

}  // namespace
}  // namespace narvelle
