/*
 * Runs journey scripts against a small made-up screen and checks both that the steps work and what
 * a failing step reports. The fixture is also the Stage that a Journey drives: Play writes the
 * steps to a file, the Journey taps and reads the screen through App, and Evaluate answers from
 * the last tap. Restart builds the screen anew and subscribes to its buttons, so it serves both
 * the set-up and the restart step.
 */
#include "playtest/Journey.h"

#include "platform/base/Format.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "support/AppTest.h"

namespace narvelle {
namespace {

using testing::HasSubstr;

// Later siblings lie on top, so the backdrop hides "old" and the lid takes the taps meant for
// "covered". "Far down" is out of sight until the list is scrolled.
constexpr const char* kScreen = R"(<Canvas name="screen">
    <Label name="old" text="Hidden behind"/>
    <Image name="backdrop" stretch="0"/>
    <Label name="count" pos="0 400" text="0 taps"/>
    <Label name="faint" alpha="0" text="Faint"/>
    <ScrollView name="list" size="300 200">
      <VerticalLayout name="content" anchor="top" fitContent="true">
        <Button name="row"/><Button name="row"/><Button name="row"/>
        <Button name="last"><Label name="text" text="Far down"/></Button>
      </VerticalLayout>
    </ScrollView>
    <Button name="off" pos="400 0" interactable="false"/>
    <Button name="covered" pos="600 0"/><Image name="lid" pos="600 0"/>
    <Button name="faulty" pos="-400 0"/>
  </Canvas>)";

/// A screen that counts taps. Every expression gives the sibling index of the button last tapped.
class JourneyTest : public AppTest, public Stage {
protected:
    void SetUp() override { Restart({}); }
    HeadlessApplication& App() override { return *app; }
    void SetServerUp(bool) override {}
    void SetGameServer(server::GameServerMode) override {}
    void JoinFriend(const std::string&) override {}
    void SetDebugConsole(bool) override {}
    std::string Evaluate(const std::string&) override { return ToText(_tapped); }
    std::vector<std::string> TakeExceptions() override { return AppTest::TakeExceptions(); }
    void Kill() override { Restart({}); }
    void Restart(TimeSpan closedFor) override {
        // The app must be new before the screen is made in it. The tap count starts again at 0,
        // while the last tapped index is kept.
        AppTest::Restart(closedFor);
        _taps = 0;
        for (Button* button : Make(kScreen)->GetComponentsInChildren<Button>()) {
            button->OnClick.Subscribe(this, [=, this] {
                // Thrown before anything is recorded, so a faulty tap changes neither the index
                // nor the count.
                if (button->Object()->Name() == "faulty") throw std::runtime_error("it broke");
                _tapped = button->Object()->SiblingIndex();
                Scene::Find("count")->GetComponent<Label>()->SetText(Format("{} taps", ++_taps));
            });
        }
    }

    /// The failure, or "".
    std::string Play(const std::string& steps) {
        Files::Write(folder / "a.journey", "timeout 1\n" + steps);
        try {
            Journey(folder / "a.journey").Play(*this, folder.Get());
            return "";
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    }

private:
    int _taps = 0;
    int _tapped = -1;
};

TEST_F(JourneyTest, PlaysItsSteps) {
    // Steps count matches from 1 and sibling indices from 0, so row #3 gives 2.
    Files::Write(folder / "part.steps", "tap list/row #3\nexpect Tapped() = 2");
    // The button found by "Far down" is the fourth child, index 3. That tap and the included one
    // make two, so tapping until "5 taps" takes three more.
    EXPECT_EQ(Play(R"(# A comment
        expect not "Far down"
        tap "Far down"
        expect Tapped() = 3
        include part.steps
        tap row until "5 taps"
        screenshot end
        restart 60
        expect "0 taps"
        expect list)"),
              "");
    EXPECT_TRUE(Files::Exists(folder / "end.png"));
}

TEST_F(JourneyTest, AFailureSaysWhereAndWhy) {
    // No case completes a tap, which is why the count still reads "0 taps" and the index is still
    // -1 when later cases look at them.
    const std::pair<std::string, std::string> cases[] = {
        {"tap off", "it is disabled"},
        {"tap covered", "goes to screen/lid"},
        {"tap row #4", "there are 3"},
        {"tap nothing", "texts: 0 taps"},
        {"tap faulty", "it broke"},
        {"expect Faint", "does not show"},
        {"expect \"Hidden behind\"", "does not show"},
        {"expect not count", "still shows"},
        {"expect Tapped() = 9", "the value is \"-1\""},
        {"type abc", "no field"},
        {"dance", "no such step"},
        {"wait soon", "'soon' is no"},
        {"tap two words", "too much"},
        {"include a.journey", "includes itself"},
    };
    for (const auto& [step, reason] : cases) {
        EXPECT_THAT(Play(step), testing::AllOf(HasSubstr("a.journey:2: " + step), HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace narvelle
