/*
 * Builds small object trees from XML and checks what the scene makes of them: lifecycle order,
 * pending work, scene loading, layout, template binding and errors. Probe notes its lifecycle
 * calls in the Trace service, and TakeCalls hands the notes over and empties the list, so an
 * expectation covers just the calls since the last take. Holder extends Probe with fields for
 * templates to fill in. Some effects, such as begin calls and destruction, wait for a frame, so
 * the tests run frames between an act and its expectation.
 */
#include "platform/scene/Scene.h"

#include "platform/bundles/Resources.h"
#include "platform/reflect/Reflect.h"
#include "platform/tween/Tweens.h"
#include "support/AppTest.h"

namespace narvelle {

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Trace {
    std::vector<std::string> Calls;
};

// Leaves an empty list behind, so a call whose result is ignored discards the notes gathered so
// far.
std::vector<std::string> TakeCalls() { return std::exchange(Service<Trace>().Calls, {}); }

}  // namespace

class Probe : public Component {
public:
    void OnCreate() override { Note("create"); }
    void OnShow() override { Note("show"); }
    void OnBegin() override { Note("begin"); }
    void OnHide() override { Note("hide"); }
    void OnRemoved() override { Note("removed"); }
    void Note(const std::string& what) { Service<Trace>().Calls.push_back(Object()->Name() + " " + what); }
    int Number() const { return _number; }
    void SetNumber(int number) { _number = number; }

    Event<int> OnFire;
    Handle<Probe> partner;

private:
    int _number = 0;
};

class Holder : public Probe {
public:
    Handle<Probe> inner;
    std::vector<Handle<SceneObject>> list;
};

// What is listed here can be named in a template: number, partner and onFire as attributes, Note
// and SetNumber as handlers.
REFLECT(Probe) {
    OPTIONAL_FIELDS(OnFire, partner);
    PROPERTIES(Number);
    METHODS(Note, SetNumber);
}

REFLECT(Holder, Probe) {
    // Has to be bound: a bare Holder is refused with an error, while one without a list is
    // accepted.
    FIELDS(inner);
    OPTIONAL_FIELDS(list);
}

using SceneTest = AppTest;

TEST_F(SceneTest, ComponentsGoThroughTheirLifecycle) {
    SceneObject* outer = Make(R"(<Probe name="a"><Probe name="b"/><Probe name="c" active="false"/></Probe>)");
    // Children are created before their parent but shown after it. The inactive c is created and
    // not shown.
    EXPECT_THAT(TakeCalls(), ElementsAre("b create", "c create", "a create", "a show", "b show"));
    app->RunFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("a begin", "b begin"));

    const Handle<SceneObject> handle = outer;
    outer->Destroy();
    // Destruction waits for the next frame, so the handle still holds here and turns false only
    // after it.
    EXPECT_TRUE(handle);
    app->RunFrames();
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Name(), std::logic_error);
    // c was never shown, so it is removed without a hide.
    EXPECT_THAT(TakeCalls(), ElementsAre("a hide", "b hide", "a removed", "b removed", "c removed"));
}

TEST_F(SceneTest, DestroyingAnObjectEndsEverythingThatItHasPending) {
    Probe* probe = Make(R"(<Probe name="a"/>)")->GetComponent<Probe>();
    Event<> event;
    // Captures a bare pointer, so a run after the destruction would touch an object that is gone.
    // Each of the five ways of keeping this action below has to drop it with the probe.
    const Action late = [probe] { probe->Note("too late"); };
    probe->After(1, late);
    event.Subscribe(probe, late);
    Tweens::Scale(probe, 2, 1).OnComplete(late);
    Tweens::Sequence(probe).AppendInterval(1).AppendCallback(late);
    const Action fetched = probe->Guard(late);

    probe->Object()->Destroy();
    app->RunFrames();
    // Drops the hide and removed notes, which are not what is tested here.
    TakeCalls();
    event.Raise();
    fetched();
    app->RunSeconds(2);
    EXPECT_THAT(TakeCalls(), ElementsAre());
}

TEST_F(SceneTest, DeactivatingStopsRoutinesButNotTweens) {
    SceneObject* outer = Make(R"(<Object name="a"><Probe name="b"/></Object>)");
    Probe* probe = outer->GetComponentInChildren<Probe>();
    probe->After(0.5, [probe] { probe->SetNumber(1); });
    Tweens::Scale(probe, 2, 0.5f);
    outer->SetActive(false);
    // Active again at once, yet the timer is gone for good and the number stays 0, while the tween
    // runs on to 2.
    outer->SetActive(true);
    app->RunSeconds(1);
    EXPECT_EQ(probe->Number(), 0);
    EXPECT_EQ(probe->Object()->Scale().X, 2);
}

TEST_F(SceneTest, LoadingASceneKeepsOnlyKeptObjects) {
    AddResource("Scenes/Next.xml", R"(<Scene><Holder name="first"/><Probe name="inner"/></Scene>)");
    Restart();
    SceneObject::Create("gone");
    SceneObject::Create("kept")->KeepAcrossScenes();
    std::string loaded;
    Scene::Current().OnSceneLoaded.Subscribe(this, [&](const std::string& name) { loaded = name; });

    // A scene that doesn't exist leaves the current one in place.
    Scene::LoadAsync("Missing");
    app->RunFrames();
    EXPECT_TRUE(Scene::Find("gone"));
    Scene::LoadAsync("Next");
    EXPECT_TRUE(Scene::IsLoading());
    app->RunFrames();
    EXPECT_EQ(loaded, "Next");
    EXPECT_FALSE(Scene::Find("gone"));
    EXPECT_TRUE(Scene::Find("kept"));
    // No attribute names the field's target: inner is bound by its own name, here to a sibling of
    // the Holder.
    EXPECT_EQ(Scene::Find("first")->GetComponent<Holder>()->inner->Object(), Scene::Find("inner"));
}

TEST_F(SceneTest, RectanglesFollowTheirAnchors) {
    SceneObject* panel = Make(R"(
        <Object name="panel" anchor="top left" pos="100 -50" size="400 200">
          <Object name="fill" stretch="10 20 30 40"/>
          <Object name="bar" anchor="bottom wide" size="-20 30"/>
        </Object>)");
    // The screen spans 1920 by 1080 around the origin, so its top left is (-960, 540), and the
    // offset (100, -50) leads to (-860, 490). The position is that of the panel's own top left
    // corner.
    EXPECT_EQ(panel->WorldPosition(), (Vec2{-860, 490}));
    // The insets are left, top, right and bottom: 400 - 10 - 30 = 360 and 200 - 20 - 40 = 140.
    EXPECT_EQ(panel->Find("fill")->Size(), (Vec2{360, 140}));
    EXPECT_EQ(panel->Find("fill")->WorldPosition(), (Vec2{-670, 400}));
    panel->SetSize({600, 200});
    panel->SetScale({2, 2});
    EXPECT_EQ(panel->Find("bar")->Size(), (Vec2{580, 30}));
    // Doubled about its top left corner, the panel spans x from -860 to 340 and y from 90 to 490.
    // The bar, 580 by 30 before scaling, then spans x from -840 to 320 and y from 90 to 150.
    EXPECT_TRUE(panel->Find("bar")->ContainsWorldPoint({300, 140}));
    EXPECT_FALSE(panel->Find("bar")->ContainsWorldPoint({330, 140}));
}

TEST_F(SceneTest, TemplatesBindFieldsHandlersStylesAndIncludes) {
    AddResource("Styles.xml", R"(<Styles><Seven number="7"/></Styles>)");
    AddResource("Frame.xml", R"(
        <Template number="1">
          <Object name="frame"><Probe name="inner" number="$number"><Slot/></Probe></Object>
        </Template>)");
    Restart();
    SceneObject* root = Make(R"xml(
        <Holder name="root" list="one, inner/two" partner="one">
          <Include name="box" template="Frame" number="5" size="10">
            <Probe name="one" style="Seven" onFire="Holder.SetNumber"/>
            <Probe name="two" onFire="Note(fired)"/>
          </Include>
        </Holder>)xml");
    Holder* holder = root->GetComponent<Holder>();
    // The 5 given to the include replaces the template's default of 1.
    EXPECT_EQ(holder->inner->Number(), 5);
    EXPECT_EQ(holder->partner->Number(), 7);
    EXPECT_EQ(root->Find("box")->Size().X, 10);
    ASSERT_EQ(holder->list.size(), 2u);

    TakeCalls();
    // The handler qualified with Holder gets the event's 42, while the one written with an
    // argument gets that text instead of the event's 0.
    holder->partner->OnFire.Raise(42);
    holder->list[1]->GetComponent<Probe>()->OnFire.Raise(0);
    EXPECT_EQ(holder->Number(), 42);
    EXPECT_THAT(TakeCalls(), ElementsAre("two fired"));
}

TEST_F(SceneTest, ABrokenTemplateNamesFileAndLineAndLeavesNothingBehind) {
    AddResource("Loop.xml", R"(<Object name="a"><Include name="b" template="Loop"/></Object>)");
    Restart();
    std::string deep;
    for (int i = 0; i < 50'000; ++i) deep += "<a>";
    for (int i = 0; i < 50'000; ++i) deep += "</a>";
    const std::pair<std::string, std::string> cases[] = {
        {"<Nothing/>", "test.xml:2: unknown component 'Nothing'"},
        {"<Probe colour='1'/>", "test.xml:2: Probe has no 'colour'"},
        {"<Probe number='many'/>", "test.xml:2: number: 'many' is no int"},
        {"<Holder/>", "test.xml:2: the field 'inner' of Holder is not bound"},
        {"<Holder inner='.'/><Probe partner='x'/>", "there is no SceneObject 'x'"},
        {"<Probe onFire='Explode'/>", "no component has the handler 'Explode'"},
        {"<Include name='b' template='Loop'/>", "includes itself"},
        {"<Probe", "test.xml:2"},
        {deep, "nested too deeply"},
    };
    for (const auto& [xml, message] : cases) {
        // The newline puts the faulty element on the second line, which the messages have to name.
        const auto make = [&xml = xml] { Make("<Object name='a'>\n" + xml + "</Object>"); };
        EXPECT_THAT(make, testing::ThrowsMessage<FileError>(HasSubstr(message)));
    }
    EXPECT_THAT(Scene::Root()->Children(), testing::IsEmpty());
    // No notes at all means that no Probe was even created before the error was thrown.
    EXPECT_THAT(TakeCalls(), testing::IsEmpty());
}

}  // namespace narvelle
