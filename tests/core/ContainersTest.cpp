/*
 * Checks three helpers: a linked list of nodes with a cursor, a list that is searched by id, and a
 * timer on the game's clock. The tree tests use the fixture itself as the list and count calls of
 * its hook. The timer tests move the clock by hand, so states can be checked at the exact second.
 */
#include "core/collections/IndexedList.h"
#include "core/collections/TreeObject.h"
#include "core/time/Timer.h"
#include "support/AppTest.h"

namespace narvelle {
namespace {

struct Node : ITreeNode {
    Node(int id, std::string text) : Id(id), Text(std::move(text)) {}
    int ID() const override { return Id; }
    std::string ToStringNode() const override { return Text; }

    int Id;
    std::string Text;
};

struct TreeObjectTest : testing::Test, TreeObject<Node> {
    TreeObjectTest() {
        // Added out of order, so the order seen in the tests comes from the ids.
        for (Node* node : {&c, &a, &b}) AddNode(node);
    }
    void onCurrentNodeChanged() override { ++moves; }

    Node a{1, "A"}, b{2, "B"}, c{3, "C"}, twin{1, "Twin"};
    int moves = 0;
};

TEST_F(TreeObjectTest, KeepsIdOrderWithEqualIdsInFront) {
    EXPECT_EQ(GenerateString(&b), "null << A << ###B### >> C >> null");
    // An equal id goes in front, so `GetNode(1)` now finds the twin and B moves to place 3. The
    // null below is ignored.
    AddNode(&twin);
    AddNode(nullptr);
    EXPECT_EQ(ToStringNodes(), "[1H:Twin][1:A][2:B]<<[3T:C]>>");
    EXPECT_EQ(NodeNumber(&b), 3);
    EXPECT_EQ(GetNode(1), &twin);
}

TEST_F(TreeObjectTest, TheHookRunsForEveryMoveButAMatchAndTheEnds) {
    // The cursor stands on C, the first node added and the last in order, so this can't move and
    // doesn't run the hook.
    MoveNext();
    MoveTo([](Node* node) { return node->Text == "B"; });
    EXPECT_EQ(std::pair(Current(), moves), std::pair(&b, 0));
    // Without a match the cursor stays on B, which is why the next step back reaches A.
    MoveTo([](Node*) { return false; });
    MovePrevious();
    EXPECT_EQ(std::pair(Current(), moves), std::pair(&a, 1));
    MoveToID(9);
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(moves, 2);
}

TEST_F(TreeObjectTest, NoNodeIsLostWithoutACursorAndNoneComesBackAfterAClear) {
    // An unknown id leaves the list without a cursor, and adding must still work: 3 + 1 = 4.
    MoveToID(9);
    AddNode(&twin);
    EXPECT_EQ(Count(), 4);
    Clear();
    // B's own links are cut too; otherwise old neighbours would show up here.
    EXPECT_EQ(GenerateString(&b), "null << ###B### >> null");
    AddNode(&a);
    EXPECT_THAT(ToList(), testing::ElementsAre(&a));
}

TEST(IndexedList, KeepsEveryItemAndFindsTheFirstOfAnId) {
    IndexedList<std::string> list;
    const std::string* first = list.Emplace(7, "first");
    list.Emplace(7, "second");
    EXPECT_EQ(list.Find(7), first);
    EXPECT_EQ(list.Find(8), nullptr);
    EXPECT_EQ(list.All().size(), 2u);
}

using TimerTest = AppTest;

TEST_F(TimerTest, ChangesItsStateExactlyAtItsStartAndFinish) {
    const DateTime start = ODateTime::Now().AddSeconds(5);
    EXPECT_EQ(Timer(start, start).State(), TimerState::None);
    Timer timer(start, start.AddSeconds(10.5));
    // The half second is cut off, so the timer finishes 10 seconds after its start, as checked
    // below.
    EXPECT_EQ(timer.Duration(), 10);
    EXPECT_EQ(timer.State(), TimerState::Delayed);
    app->SkipTime(TimeSpan::FromSeconds(5));
    EXPECT_EQ(timer.State(), TimerState::Started);
    app->SkipTime(TimeSpan::FromSeconds(10));
    EXPECT_EQ(timer.State(), TimerState::Finished);
    // Three more seconds make the duration 13, of which 10 have passed, so a finished timer runs
    // again with 3 left.
    timer.AddDuration(3);
    EXPECT_THAT(timer.ToString(),
                testing::EndsWith("Delay : -10, TimeElapsed : 10, TimeRemaining : 3, State : Started}"));
    timer.Reset();
    EXPECT_EQ(timer.TimeRemaining(), TimeSpan());
}

TEST_F(TimerTest, SyncingShiftsTheClockOnce) {
    const DateTime online = DateTime::Now().AddDays(2);
    ODateTime::sync(online);
    // The shift is measured against the device's clock. If it were added to the earlier one, the
    // time would be four days ahead instead of two.
    ODateTime::sync(online);
    EXPECT_EQ(ODateTime::Now(), online);
    Restart();
    EXPECT_FALSE(ODateTime::IsSynced());
}

}  // namespace
}  // namespace narvelle
