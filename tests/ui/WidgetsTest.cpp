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
    app->RunSeconds(0.25);
    for (const float turned : {30.f, 60.f, 90.f}) {
        EXPECT_FLOAT_EQ(spinner->Rotation(), turned);
        app->RunSeconds(0.5);
    }
}

}  // namespace
}  // namespace narvelle
