/*
 * Plays tweens on the virtual clock and compares the position, scale and number of callbacks with
 * values worked out by hand. The fixture offers one object to move and a counting action, and
 * XAfter advances time and then reads the x position. Its times add up within a test, since each
 * call goes on from where the last one stopped. The curves themselves are checked apart, without
 * an app.
 */
#include "platform/base/Time.h"
#include "platform/tween/Tweens.h"
#include "support/AppTest.h"

namespace narvelle {
namespace {

class TweenTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        object = SceneObject::Create("object");
    }
    float XAfter(double seconds) {
        app->RunSeconds(seconds);
        return object->LocalPosition().X;
    }

    SceneObject* object = nullptr;
    int calls = 0;
    Action count = [this] { ++calls; };
};

TEST_F(TweenTest, StartsFromTheValueFoundAfterItsDelayAndEasesOut) {
    Tweens::LocalMoveX(object, 200, 1).SetDelay(0.5f).OnComplete(count);
    object->SetLocalPosition({100, 0});
    // Half a second of delay and half of the tween have passed. The default ease has covered 1 -
    // 0.5 * 0.5 = 0.75 of the way from 100 to 200; a start taken before the delay would give 150.
    EXPECT_NEAR(XAfter(1), 175, 0.01);
    EXPECT_EQ(XAfter(0.5), 200);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, ASequencePlaysItsPartsInOrderAndLoops) {
    // One pass takes 3 seconds: a second out, a second of rest and a second back. The scaling runs
    // beside the first move, and the callback comes at the end of that move.
    const Tween sequence = Tweens::Sequence(this)
                               .Append(Tweens::LocalMoveX(object, 100, 1).SetEase(Ease::Linear))
                               .Join(Tweens::Scale(object, 3, 0.5f))
                               .AppendCallback(count)
                               .AppendInterval(1)
                               .Append(Tweens::LocalMoveX(object, 0, 1).SetEase(Ease::Linear))
                               .SetLoops(2);
    EXPECT_NEAR(XAfter(0.5), 50, 0.01);
    EXPECT_EQ(object->Scale().X, 3);
    // At 2.25 seconds the way back is a quarter done; a second later the next pass is a quarter
    // into its way out.
    EXPECT_NEAR(XAfter(1.75), 75, 0.01);
    EXPECT_NEAR(XAfter(1), 25, 0.01);
    // Jumps to the end of the last pass and still makes the callback that this pass had ahead of
    // it.
    sequence.Complete();
    EXPECT_EQ(XAfter(0), 0);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, AYoyoSwingsUntilItIsKilled) {
    const Tween tween = Tweens::LocalMoveX(object, 100, 1).SetEase(Ease::Linear).OnComplete(count);
    tween.SetLoops(Tween::kForever, Tween::Loop::Yoyo);
    // Five passes are over and the sixth runs backwards, a quarter of the way from 100 to 0.
    EXPECT_NEAR(XAfter(5.25), 75, 0.01);
    tween.Kill();
    // Killing leaves the object where it is and doesn't count as completion.
    EXPECT_NEAR(XAfter(1), 75, 0.01);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, PunchesComeBackAndJumpsArrive) {
    Tweens::PunchPosition(object, {10, 0}, 1, 2);
    EXPECT_NEAR(XAfter(0.25), 10, 0.01);
    EXPECT_LT(XAfter(0.5), 0);
    EXPECT_EQ(XAfter(0.25), 0);

    Tweens::LocalJump(object, {100, 0}, 40, 1, 1);
    app->RunSeconds(0.5);
    EXPECT_NEAR(object->LocalPosition().Y, 40, 0.01);
    app->RunSeconds(0.5);
    EXPECT_EQ(object->LocalPosition(), (Vec2{100, 0}));
}

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        for (int step = 0; step < 1000; ++step) {
            // One step is a thousandth of the time, so a curve may rise or fall at up to ten times
            // the linear rate before this fails.
            ASSERT_NEAR(Eased(Ease(ease), step / 1000.0f), Eased(Ease(ease), (step + 1) / 1000.0f), 0.01) << ease;
        }
    }
}

}  // namespace
}  // namespace narvelle
