/*
 * Plays a story by polling: a loop tests a condition and, as long as it fails, takes one step,
 * which presses whatever leads on and lets 0.3 virtual seconds pass. Opening a story, playing a
 * chapter and tapping a named target all run on that loop with conditions of their own. Each look
 * at the screen builds a new ScreenReader, since a step runs frames that make the former one
 * stale.
 */
#include "playtest/Reader.h"

#include "dialogue/panels/UIDialogueButton.h"
#include "platform/base/Format.h"
#include "platform/base/Time.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Label.h"
#include "playtest/ScreenReader.h"

namespace narvelle {
namespace {

/// The buttons that lead on, those of popups first.
constexpr const char* kWaysOn[] = {"PopupReward/buttonOK",       "PopupLevelUp/confirmButton",  "buttonClaim",
                                   "panelNews/closeBtn",         "PopupChapterResult/closeBtn", "continueButton",
                                   "loadingDialogue/buttonPlay", "ContainerDialogue/nextButton"};

// Disabled matches are passed over, but the first enabled one decides: if it must be scrolled to
// first, there is no point yet and later matches are not tried.
std::optional<Vec2> PressPoint(const ScreenReader& screen, std::string_view target) {
    for (SceneObject* object : screen.Reachable(target)) {
        if (ScreenReader::IsEnabled(*object)) return screen.PressPoint(*object);
    }
    return std::nullopt;
}

}  // namespace

void Reader::OpenStory(int index) {
    Tap("LoadingInitial/buttonPlay");
    Tap(Format("Button Story {}", index));
    Tap("buttonPlayStory");
    ReadUntil([] { return PressPoint(ScreenReader(), "buttonContinueStory").has_value(); });
}

void Reader::PlayChapter() {
    Tap("buttonContinueStory");
    // The button could still be pressable right after the tap, so this waits for the chapter's
    // scene before the next line looks for the button's return.
    ReadUntil([] { return Scene::Name() == "SceneDialogue"; });
    ReadUntil([] { return PressPoint(ScreenReader(), "buttonContinueStory").has_value(); });
}

void Reader::Tap(const std::string& target) {
    std::optional<Vec2> point;
    // The condition keeps the point it finds, and no frame runs between the last test and the tap,
    // so the point is still current.
    ReadUntil([&] { return (point = PressPoint(ScreenReader(), target)).has_value(); });
    TapAt(*point);
}

void Reader::TapAt(Vec2 point) {
    if (OnTap) OnTap(point);
    Playtest(_application).TapAt(point);
}

// The condition is tested before the first step, so nothing is tapped if it holds already.
// Patience counts real seconds, 600 of them, while the steps advance the virtual clock.
void Reader::ReadUntil(const std::function<bool()>& condition) {
    constexpr double kPatience = 10 * 60;
    for (const double start = Time::RealNow(); !condition(); Step()) {
        if (Time::RealNow() - start > kPatience)
            throw PlaytestFailure("The story does not go on.\n" + ScreenReader().Describe());
    }
}

std::optional<Vec2> Reader::WayOn() {
    const ScreenReader screen;
    for (const char* target : kWaysOn) {
        if (const auto point = PressPoint(screen, target)) return point;
    }
    std::vector<UIDialogueButton*> options = Scene::Root()->GetComponentsInChildren<UIDialogueButton>();
    std::erase_if(options, [](const UIDialogueButton* option) { return !option->ActiveInScene(); });
    if (options.empty()) return PressPoint(screen, "buttonNextDialogueNode");
    // A single option that takes no input yet holds back the choice; the step then only lets time
    // pass.
    if (!std::ranges::all_of(options, [](UIDialogueButton* option) { return option->button->AcceptsInput(); }))
        return std::nullopt;

    const auto textOf = [](const UIDialogueButton* option) {
        return option->Object()->Find("textButton")->GetComponent<Label>()->Text();
    };
    // Pairs compare the flag first, and false sorts before true. With option 0 taken and 1 and 2
    // untried, the keys are (true, 0), (false, 1) and (false, 2), so option 1 is chosen. Once all
    // are taken, the lowest index wins.
    const UIDialogueButton* chosen = std::ranges::min(options, {}, [&](const UIDialogueButton* option) {
        return std::pair(_taken.contains(textOf(option)), option->optionIndex);
    });
    _taken.insert(textOf(chosen));
    return screen.PressPoint(*chosen->button->Object());
}

void Reader::Step() {
    if (const auto point = WayOn()) TapAt(*point);
    _application.RunSeconds(0.3);
    if (OnScreen) OnScreen();
}

}  // namespace narvelle
