/*
 * Plays presses, drags, keys and typed text into real widgets and checks which of them react and
 * how. Show builds the objects and records button clicks in events, and several tests add the
 * notifications of other widgets to the same list, so its order is part of what is expected.
 * Gestures come either from Playtest, as a player would make them, or straight from Input where a
 * test needs to choose the frames itself. Input is handled as frames run, so tests that use Input
 * directly run frames before they look at the result.
 */
#include "platform/input/Input.h"

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/device/LinkOpener.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "playtest/Playtest.h"
#include "support/AppTest.h"

namespace narvelle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public AppTest {
protected:
    template <class T>
    static T& The(std::string_view name) {
        // Throws if no object has the name, but the component itself is taken for granted, so T
        // has to be on the first object found.
        return *Scene::FindAll(name).at(0)->GetComponent<T>();
    }

    /// Makes the objects and notes their buttons' clicks.
    SceneObject* Show(std::string xml) {
        SceneObject* root = Make(std::move(xml));
        for (Button* button : root->GetComponentsInChildren<Button>()) {
            // Copies the button's pointer and reads the name at the click, so the button has to be
            // alive then.
            button->OnClick.Subscribe(this, [=, this] { events.push_back(button->Object()->Name()); });
        }
        app->RunFrames();
        return root;
    }

    Playtest Player() { return Playtest(*app); }

    std::vector<std::string> events;
};

TEST_F(InputTest, APressReachesOneHandler) {
    // Each piece comes after the button "under" and lies over the middle of the screen. The second
    // value names the one button that should click, or is empty if the press is swallowed. An
    // invisible image still blocks, and so does a button that is not interactable; a press goes
    // through where nothing takes raycasts, where the mask cuts the button off, or where the
    // canvas is sorted below.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Button name="over"><Image name="face"/></Button>)", "over"},
        {R"(<Image name="cover" alpha="0"/>)", ""},
        {R"(<Image name="cover" raycastTarget="false"/><Label name="text" text="a"/>)", "under"},
        {R"(<Button name="over"><Image enabled="false"/></Button>)", "under"},
        {R"(<Button name="over" interactable="false"/>)", ""},
        {R"(<CanvasGroup name="g" interactable="false"><Button name="over"/></CanvasGroup>)", ""},
        {R"(<CanvasGroup name="g" blocksRaycasts="false"><Button name="over"/></CanvasGroup>)", "under"},
        {R"(<Mask name="m" pos="200 0"><Button name="over" pos="-200 0"/></Mask>)", "under"},
        {R"(<Canvas name="c" sortOrder="-1"><Button name="over"/></Canvas>)", "under"},
        {R"(<Button name="outer"><Button name="inner"/></Button>)", "inner"},
    };
    for (const auto& [xml, clicked] : cases) {
        SceneObject* root = Show(R"(<Object name="root"><Button name="under"/>)" + xml + "</Object>");
        Player().TapAt({});
        EXPECT_EQ(events, clicked.empty() ? std::vector<std::string>() : std::vector{clicked}) << xml;
        events.clear();
        // Takes the case's objects away, or they would cover those of the next one.
        root->Destroy();
    }
}

TEST_F(InputTest, OnlyAPressThatEndsOnItsButtonClicks) {
    SceneObject* button = Show(R"(<Button name="a"/>)");
    Player().DragAt({}, {300, 0});
    // The second point is a movement, not a target: this press starts beside the button and ends
    // on it, which is no click either.
    Player().DragAt({300, 0}, {-300, 0});
    Input::Press({});
    app->RunFrames();
    EXPECT_TRUE(The<Button>("a").IsPressed());
    // Forgets the press, so the release that follows has nothing to complete.
    Input::CancelTouches();
    Input::Release({});
    app->RunFrames(2);
    EXPECT_FALSE(The<Button>("a").IsPressed());
    EXPECT_THAT(events, IsEmpty());

    Player().Pinch("a", 0.1f);
    EXPECT_THAT(events, IsEmpty());
    // Moving 30 units stays on the button, so the press still counts as a click.
    Player().DragAt({}, {30, 0});
    EXPECT_THAT(events, ElementsAre("a"));

    Input::Press({});
    // The button goes while it is held down; the release must neither click nor reach the object
    // that is gone.
    button->Destroy();
    Input::Release({});
    app->RunFrames(2);
    EXPECT_THAT(events, ElementsAre("a"));
}

TEST_F(InputTest, ATapOrAKeyOfThePlayersOpensOneLinkWhileItIsAnswered) {
    Show(R"(<Button name="a"/>)");
    std::vector<bool> opened;
    const auto openTwo = [&] {
        for (int i = 0; i < 2; ++i) opened.push_back(Service<LinkOpener>().Open("https://a.test"));
    };
    The<Button>("a").OnClick.Subscribe(this, openTwo);
    Service<Input>().OnKey.Subscribe(this, [&](Key) { openTwo(); });
    Player().Tap("a");
    Player().Press(Key::Enter);
    openTwo();
    // Each pair comes from one call of openTwo. The tap and the key each allow one link and refuse
    // the second, and the last call, outside any input, gets none.
    EXPECT_THAT(opened, ElementsAre(true, false, true, false, false, false));
    const std::string_view refusal = "no tap of the player's";
    EXPECT_NE(LogText().find(refusal), std::string::npos);
    // First and last position agree only if the text occurs once.
    EXPECT_EQ(LogText().find(refusal), LogText().rfind(refusal)) << "logged once";
}

TEST_F(InputTest, QuickTouchesAreSpreadOverFrames) {
    // Two whole taps arrive before a single frame has run. Each press and each release then gets a
    // frame of its own, or a widget would miss that the pointer was ever down.
    for (int tap = 0; tap < 2; ++tap) {
        Input::Press({1, 1});
        Input::Release({4, 5});
    }
    for (const int tapCount : {1, 2}) {
        app->RunFrames();
        EXPECT_TRUE(Input::PrimaryDown());
        EXPECT_EQ(Input::Touches().at(0).TapCount, tapCount);
        app->RunFrames();
        EXPECT_TRUE(Input::PrimaryUp());
        EXPECT_EQ(Input::Touches().at(0).Phase, TouchPhase::Ended);
        // From (1, 1) to (4, 5).
        EXPECT_EQ(Input::Touches().at(0).Delta, (Vec2{3, 4}));
    }
    app->RunFrames();
    EXPECT_THAT(Input::Touches(), IsEmpty());
}

TEST_F(InputTest, AScrollViewTakesDragsFromItsButtonsAndStopsAtItsEnds) {
    Show(R"(<ScrollView name="view" size="400">
              <Button name="content" anchor="top" size="400 1400"/>
              <Scrollbar name="scrollbar" anchor="right tall" size="20 0"><Image name="handle"/></Scrollbar>
            </ScrollView>)");
    ScrollView& view = The<ScrollView>("view");
    EXPECT_EQ(view.VerticalNormalizedPosition(), 1);
    Player().DragAt({0, -100}, {40, 200});
    Player().Wait(1);
    // The content is 1400 high in a view of 400, which leaves 1000 to scroll. A drag of 200 moves
    // the position from 1 to 0.8, and the 40 sideways have no effect.
    EXPECT_NEAR(view.VerticalNormalizedPosition(), 0.8, 0.001);
    EXPECT_EQ(view.content->AnchoredPosition().X, 0);
    EXPECT_THAT(events, IsEmpty());

    Player().DragAt({0, -100}, {0, 200}, true);
    Player().Wait(3);
    // The drag alone would end at 0.6; the rest is the momentum of letting go while still moving.
    EXPECT_LT(view.VerticalNormalizedPosition(), 0.55);

    Input::TurnWheel({}, {0, -50});
    app->RunFrames();
    EXPECT_NEAR(view.VerticalNormalizedPosition(), 0, 0.001);
    // Pulls the handle further than its track goes, and the position stops at 1.
    Player().Drag("handle", {0, 600});
    EXPECT_NEAR(view.VerticalNormalizedPosition(), 1, 0.001);

    view.SetVerticalNormalizedPosition(0);
    // Content shorter than the view has nothing to scroll, so it rests at the top and the
    // scrollbar is hidden.
    view.content->SetSize({400, 100});
    app->RunFrames();
    EXPECT_NEAR(view.content->AnchoredPosition().Y, 0, 0.01);
    EXPECT_FALSE(view.scrollbar->ActiveSelf());
}

TEST_F(InputTest, NestedScrollViewsShareDragsByDirection) {
    Show(R"(<ScrollView name="column" size="400"><Object name="content" anchor="top" size="400 1400">
              <ScrollView name="row" anchor="top" size="400" horizontal="true" vertical="false">
                <Object name="content" anchor="left" size="1400 400"/>
              </ScrollView></Object></ScrollView>)");
    // Both drags start where the two views overlap, and the larger part of the movement decides
    // who gets it. Each view has 1000 to scroll, so 100 sideways is 0.1 for the row and 200
    // upwards is 0.2 for the column; the smaller parts are dropped.
    Player().DragAt({}, {-100, 20});
    Player().DragAt({}, {-20, 200});
    EXPECT_NEAR(The<ScrollView>("row").HorizontalNormalizedPosition(), 0.1, 0.001);
    EXPECT_NEAR(The<ScrollView>("column").VerticalNormalizedPosition(), 0.8, 0.001);
}

TEST_F(InputTest, AGroupKeepsOneToggleOn) {
    Show(R"(<ToggleGroup name="group"><HorizontalLayout/>
              <Toggle name="a" isOn="true"/><Toggle name="b"><Image name="check"/></Toggle></ToggleGroup>)");
    for (const std::string name : {"a", "b"}) {
        The<Toggle>(name).OnValueChanged.Subscribe(this, [=, this](bool on) { events.push_back(name + ToText(on)); });
    }
    Player().Tap("b");
    // Tapping the toggle that is on leaves it on and tells nobody.
    Player().Tap("b");
    EXPECT_TRUE(Scene::Find("check"));
    // The group still switches b off, though neither toggle reports a change.
    The<Toggle>("a").SetIsOnWithoutNotify(true);
    EXPECT_FALSE(Scene::Find("check"));
    EXPECT_EQ(The<ToggleGroup>("group").ActiveToggle(), &The<Toggle>("a"));
    // The old toggle goes off before the new one reports that it is on.
    EXPECT_THAT(events, ElementsAre("aFalse", "bTrue"));
}

TEST_F(InputTest, ASliderFollowsThePointerWithinItsRange) {
    Show(R"(<Slider name="s" size="400 40" value="15" minValue="10" maxValue="30">
              <Image name="fill" stretch="0"/><Image name="handle" size="40"/></Slider>)");
    Slider& slider = The<Slider>("s");
    // 15 is a quarter of the way from 10 to 30, and a quarter along a track from -200 to 200 is
    // -100.
    EXPECT_EQ(slider.handle->WorldPosition().X, -100);
    slider.OnValueChanged.Subscribe(this, [this](float value) { events.push_back(ToText(value)); });
    slider.SetValueWithoutNotify(12);
    Player().TapAt({100, 0});
    // The tap lies 300 of 400 along the track: 10 + 0.75 * 20 = 25. The value of 12 set just
    // before is not reported.
    EXPECT_THAT(events, ElementsAre("25"));
    EXPECT_EQ(slider.fill->FillAmount(), 0.75f);
    Player().DragAt({}, {900, 300});
    // The pointer has left the slider but is still followed, and the value stops at the maximum.
    EXPECT_EQ(slider.Value(), 30);
}

TEST_F(InputTest, AFieldEditsByCharacterUpToItsLimit) {
    Show(R"(<InputField name="f" size="600 80" characterLimit="6" placeholder="Name"/>)");
    InputField& field = The<InputField>("f");
    field.OnEndEdit.Subscribe(this, [this](const std::string& text) { events.push_back(text); });
    Input::TypeText("unfocused");
    Player().Tap("Name");
    Player().Type("Zoe\u0308\n\u2028\u0085\u2029<b>xyz");
    // The line breaks are dropped and the limit of 6 cuts off xyz. The e and its mark count as one
    // character, and the tag is shown as typed rather than read as markup.
    EXPECT_THAT(Player().VisibleTexts(), ElementsAre("Zoe\u0308<b>"));
    // Three steps left put the caret before the opening bracket. Backspace removes the e together
    // with its mark and Delete the bracket, which leaves "Zob>".
    for (const Key key : {Key::Left, Key::Left, Key::Left, Key::Backspace, Key::Delete}) Player().Press(key);
    // A tap near the left edge puts the caret before the first letter.
    Player().TapAt({-290, 0});
    Player().Type("é");
    Player().TapAt({0, 400});
    // The tap outside has ended the editing, so this key changes nothing.
    Player().Press(Key::Delete);
    EXPECT_THAT(events, ElementsAre("éZob>"));
    EXPECT_EQ(field.Text(), "éZob>");
}

TEST_F(InputTest, AFieldHoldsOnlyValidTextHoweverItIsGiven) {
    Show(R"(<InputField name="f" size="600 80" placeholder="Name"/>)");
    InputField& field = The<InputField>("f");
    Player().Tap("Name");
    Player().Type("Zed\xFF\xFE");
    Player().Type("\xF0\x9F\x87");
    // Each byte that is no valid text becomes one replacement character: two from the first call
    // and three from the unfinished sequence.
    EXPECT_EQ(field.Text(), "Zed\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
    field.SetText("\xC3(\U0001F1EE\U0001F1F9");
    EXPECT_EQ(field.Text(), "\uFFFD(\U0001F1EE\U0001F1F9");
    // The replacement, the bracket and the flag, whose two code points count as one character.
    EXPECT_EQ(field.CaretPosition(), 3);
}

TEST_F(InputTest, AFieldHoldsItsLimitInCharactersOfBoundedLengthHoweverTheyCome) {
    const auto times = [](std::string_view text, int count) {
        std::string result;
        for (int i = 0; i < count; ++i) result += text;
        return result;
    };
    Show(R"(<InputField name="f" size="600 80" characterLimit="24" placeholder="Name"/>)");
    InputField& field = The<InputField>("f");
    const auto holds = [&](std::string_view start, std::size_t characters) {
        // Holds the start of each character and the end of the text, so there is one offset more
        // than there are characters.
        const auto offsets = Strings::CharacterOffsets(field.Text());
        for (std::size_t i = 1; i < offsets.size(); ++i) {
            if (offsets[i] - offsets[i - 1] > Strings::kLongestCharacter) return false;
        }
        return field.Text().starts_with(start) && offsets.size() - 1 == characters;
    };
    Player().Tap("Name");
    // A letter with a megabyte of marks, a chain of joined emoji, Hangul leading jamo and tag characters.
    for (const std::string& huge : {"a" + times("\u0301", 500'000), times("\U0001F468\u200D", 14'000),
                                    times("\u1100", 20'000), "\U0001F3F4" + times("\U000E0041", 25'000)}) {
        const std::string_view start = std::string_view(huge).substr(0, 16);
        // However long, the text counts as a single character and is cut to the permitted length.
        // The z after it has to become the second one instead of being lost.
        Player().Type(huge);
        Player().Type("z");
        EXPECT_TRUE(holds(start, 2)) << start;
        field.SetText(huge + ".");
        EXPECT_TRUE(holds(start, 2)) << start;
        field.SetText("");
    }

    // One mark at a time, each of which joins the letter before it.
    Player().Type("e");
    for (int i = 0; i < 40; ++i) Player().Type("\u0301");
    // A letter and 31 marks, 32 code points in all, are as long as a character may get; the other
    // nine marks are dropped.
    EXPECT_EQ(field.Text(), "e" + times("\u0301", 31));
    field.SetText("");
    Player().Type(times("o" + times("\u0308", 40), 30));
    // Both limits work at once: each letter keeps 31 of its 40 marks, and 24 of the 30 letters
    // fit.
    EXPECT_EQ(field.Text(), times("o" + times("\u0308", 31), 24));

    // Characters of several code points stay whole, and every control character and line separator goes.
    const std::string ordinary = "Zoe\u0308 \U0001F1EE\U0001F1F9 \U0001F468\u200D\U0001F469\u200D\U0001F467";
    field.SetText("");
    Player().Type("\u0085" + ordinary + "\t\x7F\u0080\u009F\u2028\u2029\r\n");
    EXPECT_EQ(field.Text(), ordinary);
}

TEST_F(InputTest, CollidersAreFoundUnderWhateverCoversThem) {
    Show(R"(<Object name="root"><BoxCollider name="a"/><BoxCollider name="b" size="10" scale="4"/>
              <BoxCollider name="off" enabled="false"/><BoxCollider name="gone" active="false"/><Image name="i"/></Object>)");
    // At a scale of 4 the smaller collider reaches 20 units to each side, so it holds 15 but not
    // 25. The later one comes first, and the disabled and inactive ones are left out.
    EXPECT_THAT(BoxCollider::AllAt({15, 0}), ElementsAre(&The<BoxCollider>("b"), &The<BoxCollider>("a")));
    EXPECT_THAT(BoxCollider::AllAt({25, 0}), ElementsAre(&The<BoxCollider>("a")));
}

TEST_F(InputTest, ARetriggeredAnimationEndsWhereItBegan) {
    SceneObject* star = Show(R"(<Animator name="star" clips="show pop 0.4, rankUp pulse 0.5"/>)");
    // Each trigger comes five frames into the clip before it, while the scale is still off. Taking
    // that scale as the new starting point would leave the star at a wrong size in the end.
    for (const char* trigger : {"show", "rankUp", "rankUp"}) {
        The<Animator>("star").SetTrigger(trigger);
        app->RunFrames(5);
        EXPECT_NE(star->Scale().X, 1);
    }
    app->RunSeconds(0.5);
    EXPECT_FLOAT_EQ(star->Scale().X, 1);
}

}  // namespace
}  // namespace narvelle
