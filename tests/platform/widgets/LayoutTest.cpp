/*
 * Checks where layout groups place their children, how sizes pass between nested groups, and which
 * groups a change reaches. Scenes are built from markup, changed, and read back. Box runs the
 * pending layout itself through Layout::Flush, while a test that reads an object directly has to
 * run frames first.
 */
#include "platform/base/Format.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Label.h"
#include "support/AppTest.h"

namespace narvelle {
namespace {

class LayoutTest : public AppTest {
protected:
    /// "left top width height", from the parent's top left corner.
    static std::string Box(std::string_view name) {
        Layout::Flush();
        const SceneObject& object = *Scene::Find(name);
        const Rect rect = object.LocalTransform().Bounds(object.LocalRect());
        const Rect parent = object.Parent()->LocalRect();
        // Y grows upwards, so the distance from the top is the parent's upper edge less the
        // child's.
        return Format("{:f0} {:f0} {:f0} {:f0}", rect.Min.X - parent.Min.X, parent.Max().Y - rect.Max().Y, rect.Size.X,
                      rect.Size.Y);
    }
};

TEST_F(LayoutTest, GroupsPlaceTheirActiveChildren) {
    // An object without a size measures 100 by 100; "back" and "hidden" take no place. In the
    // first case "last" starts at 5 + 100 + 10 + 100 + 10 = 225. With two grid rows, a and b fill
    // the first column and "last" heads the second, at x 50.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"HorizontalLayout", R"(spacing="10" padding="5")", "225 130 60 40"},
        {"HorizontalLayout", R"(align="right" verticalAlign="bottom")", "340 260 60 40"},
        {"HorizontalLayout", R"(stretchChildren="true" fitContent="true" align="center")", "200 0 60 300"},
        {"VerticalLayout", R"(spacing="10")", "170 220 60 40"},
        {"VerticalLayout", R"(stretchChildren="true" padding="10 20 30 0")", "10 220 360 40"},
        {"GridLayout", R"(cellSize="150 50" spacing="20 10")", "0 60 150 50"},
        {"GridLayout", R"(cellSize="50" columns="1" align="center")", "175 100 50 50"},
        {"GridLayout", R"(cellSize="50" rows="2" fitContent="true" align="right")", "50 0 50 50"},
    };
    for (const auto& [tag, attributes, box] : cases) {
        SceneObject* group = Make(Format(R"(<{0} name="group" size="400 300" {1}>
            <IgnoreLayout name="back"/><Object name="a"/><Object name="hidden" active="false"/><Object name="b"/>
            <Object name="last" anchor="bottom right" size="60 40"/></{0}>)",
                                         tag, attributes));
        EXPECT_EQ(Box("last"), box) << tag << " " << attributes;
        // The next case uses the same names, so this group must be out of the way before Box looks
        // up "last" again.
        group->SetActive(false);
    }
}

TEST_F(LayoutTest, WidthsTravelDownAndHeightsUp) {
    SceneObject* page = Make(R"(<VerticalLayout name="page" size="900 0" stretchChildren="true" fitContent="true">
        <VerticalLayout name="card" padding="10" stretchChildren="true" fitContent="true">
          <Label name="text" fontSize="50" fitHeight="true" text="Several words here"/>
        </VerticalLayout><Object name="footer"/></VerticalLayout>)");
    // At 900 the text fits on one line of 60, and the card's padding makes it 80. At 320 the text
    // has 300 left, wraps to two lines and pushes the footer to 140.
    EXPECT_EQ(Box("footer"), "0 80 900 100");
    page->SetSize({320, 0});
    EXPECT_EQ(Box("footer"), "0 140 320 100");
    Scene::Find("text")->GetComponent<Label>()->SetText("a<br>b<br>c");
    Scene::Find("footer")->Destroy();
    app->RunFrames();
    EXPECT_FLOAT_EQ(page->Size().Y, 200);
}

TEST_F(LayoutTest, AChangeLeavesOtherGroupsAlone) {
    Make(R"(<Object name="root">
        <HorizontalLayout name="one"><Label name="text" fitWidth="true"/><Object name="next"/></HorizontalLayout>
        <HorizontalLayout name="other"><Object name="moved"/></HorizontalLayout></Object>)");
    app->RunFrames();
    // Another pass over this group would undo a position set by hand, so the 7 lasts only if the
    // new text leaves this group alone.
    Scene::Find("moved")->SetAnchoredPosition({7, 0});
    Scene::Find("text")->GetComponent<Label>()->SetText("Longer");
    app->RunFrames();
    EXPECT_GT(Scene::Find("next")->AnchoredPosition().X, 50);
    EXPECT_EQ(Scene::Find("moved")->AnchoredPosition().X, 7);
}

}  // namespace
}  // namespace narvelle
