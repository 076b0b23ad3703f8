/*
 * Drives the zoomable picture with made-up touches and checks its scale and position. Pinch moves
 * two fingers evenly about the centre and Drag moves one finger, a zero distance making it a tap.
 * Frames have to run after each change of input, since that is when the widget gets to see it.
 */
#include "ui/widgets/PinchZoom.h"

#include "platform/input/Input.h"
#include "support/AppTest.h"

namespace narvelle {
namespace {

class PinchZoomTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The picture starts off centre, at 40, so that a return to its first place can be told
        // from a return to zero.
        SceneObject* canvas = Make(R"(<Canvas name="Canvas">
            <PinchZoom name="picture" pos="40 0"/><Object name="touchBlockLayer" active="false"/></Canvas>)");
        picture = canvas->Find("picture");
        blocker = canvas->Find("touchBlockLayer");
        app->RunFrames();
    }

    /// Moves two fingers apart by `step` each in each of that many frames.
    void Pinch(float step, int frames) {
        // The fingers start 800 apart. A step of 2 adds 4 per frame, so 80 frames end at 1120; a
        // negative step brings them together.
        Vec2 at{400, 0};
        Input::Press(at, 0);
        Input::Press(-at, 1);
        app->RunFrames();
        for (int i = 0; i < frames; ++i) {
            at.X += step;
            Input::Move(at, 0);
            Input::Move(-at, 1);
            app->RunFrames();
        }
        // The layer that blocks touches is up while the fingers are down and must be gone within a
        // second of their release.
        EXPECT_TRUE(blocker->ActiveSelf());
        Input::Release(at, 0);
        Input::Release(-at, 1);
        app->RunSeconds(1);
        EXPECT_FALSE(blocker->ActiveSelf());
    }

    void Drag(Vec2 distance) {
        Input::Press({});
        app->RunFrames();
        Input::Move(distance);
        app->RunFrames();
        Input::Release(distance);
        app->RunFrames();
    }

    SceneObject* picture = nullptr;
    SceneObject* blocker = nullptr;
};

TEST_F(PinchZoomTest, ZoomsAndPansWithinItsLimits) {
    Drag({100, 100});
    // At scale 1 there is nothing to pan, so the drag is ignored.
    EXPECT_EQ(picture->AnchoredPosition(), (Vec2{40, 0}));
    Pinch(2, 80);
    // Ten such frames give 1.7 in the test below; at that pace 80 would give 6.6, so the limit of
    // 6 is what holds.
    EXPECT_EQ(picture->Scale(), (Vec2{6, 6}));
    Drag({9000, -100});
    // Sideways the drag is cut to 4800, while -100 lies within the limit and is kept in full.
    EXPECT_EQ(picture->AnchoredPosition(), (Vec2{960 * 5, -100}));
    Pinch(-2, 80);
    EXPECT_EQ(picture->Scale(), (Vec2{1, 1}));
    // Zooming all the way out centres the picture, unlike the double tap, which restores the 40 it
    // started with.
    EXPECT_EQ(picture->AnchoredPosition(), Vec2());
}

TEST_F(PinchZoomTest, ADoubleTapPutsItBack) {
    Pinch(2, 10);
    Drag({200, 0});
    // Lets the release of the drag grow old, so that it does not count as the first of the two
    // taps.
    app->RunSeconds(1);
    Drag({});
    // One tap alone changes nothing; the second, right after it, resets both scale and position.
    EXPECT_NEAR(picture->Scale().X, 1.7, 0.001);
    Drag({});
    EXPECT_EQ(picture->Scale(), (Vec2{1, 1}));
    EXPECT_EQ(picture->AnchoredPosition(), (Vec2{40, 0}));
}

}  // namespace
}  // namespace narvelle
