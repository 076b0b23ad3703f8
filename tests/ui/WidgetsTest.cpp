/*
 * Makes single widgets from XML on a canvas in a booted game and checks their rotation over time
 * and their size.
 */
#include "platform/widgets/Image.h"
#include "support/GameTest.h"

namespace narvelle {
namespace {

class WidgetsTest : public GameTest {
protected:
    void SetUp() override { Boot(); }

    /// Makes the one object that the XML text describes, named "widget", on a canvas.
    static SceneObject* MakeOnCanvas(const std::string& xml) {
        return Make(R"(<Canvas name="Screen">)" + xml + "</Canvas>")->Find("widget");
    }
};

TEST_F(WidgetsTest, TheSpinnerTurnsCounterClockwiseByAStepEveryHalfSecond) {
    const SceneObject* spinner = MakeOnCanvas(R"(<Include name="widget" template="Prefabs/Kit/Spinner"/>)");
    // A quarter second puts the readings midway between the half-second steps, at 0.25, 0.75 and
    // 1.25 seconds, so a frame more or less does not matter.
    app->RunSeconds(0.25);
    for (const float turned : {30.f, 60.f, 90.f}) {
        EXPECT_FLOAT_EQ(spinner->Rotation(), turned);
        app->RunSeconds(0.5);
    }
}

TEST_F(WidgetsTest, APagingArrowTakesTheSizeOfItsSpriteWhateverTheScreenGivesIt) {
    for (const char* style : {"LeftArrow", "RightArrow"}) {
        SCOPED_TRACE(style);
        // The size of 40 by 60 is there to be overruled by that of the sprite.
        const SceneObject* arrow = MakeOnCanvas(Format(R"(<Button name="widget" style="{}" size="40 60"/>)", style));
        const SpritePtr& sprite = arrow->GetComponent<Image>()->Sprite();
        // Stops before the sprite is used, as a style without one would give a null pointer.
        ASSERT_TRUE(sprite);
        EXPECT_EQ(arrow->Size(), sprite->Size());
    }
}

}  // namespace
}  // namespace narvelle
