/*
 * Runs a hidden-object round, from fetching the picture to showing the results. Init instantiates
 * the picture and the buttons, and startGame collects the objects, sets how many must be found and
 * deals them out. A press on a wanted object starts createCombo, which scores it and ends the
 * round after the last find. Reset tears the scene down and runs Init again on the picture already
 * fetched. _data holds the round's tallies, clock and hints, and is cleared with each start.
 */
#include "minigames/hidden_object/GameHiddenObject.h"

#include "content/AssetBundleManager.h"
#include "core/Util.h"
#include "minigames/hidden_object/ComboMeter.h"
#include "minigames/hidden_object/PanelGameOver.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/base/Time.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Application.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/ParticleBurst.h"
#include "story/ChapterManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/loading/UILoading.h"

namespace narvelle {
namespace {

constexpr int kButtons = 6;
constexpr double kResultsDelay = 3;
constexpr double kStarSeconds = 0.25;
constexpr std::string_view kMaskingMark = "M-";

// Two objects per star plus four: 10 for a chapter with three stars, and 6 without a chapter.
int Quota() {
    const Chapter* chapter = G::Chapter()->CurrentChapter();
    return 2 * (chapter ? chapter->NumberStar() : 1) + 4;
}

}  // namespace

void GameHiddenObject::OnCreate() {
    // In testing, the id set on the component is kept.
    if (!isTesting) IDGameHiddenObject = G::UI()->currentChapterFilename();
}

void GameHiddenObject::OnBegin() {
    loadingScreen->Init();
    G::UI()->gameHiddenObject = this;
    G::UI()->OnResetGame.Subscribe(this, &GameHiddenObject::Reset);
    loadingScreen->SetPercentage(25);
    // Both outcomes lead to OnPictureFetched, where null stands for a failed fetch.
    G::AssetBundle()->FetchAssetAsync<Template>(
        IDGameHiddenObject, Guard([this](TemplatePtr picture) { OnPictureFetched(std::move(picture)); }),
        Guard([this] { OnPictureFetched(nullptr); }));
}

void GameHiddenObject::OnPictureFetched(TemplatePtr picture) {
    _picture = std::move(picture);
    // A picture that arrives but cannot be set up is handled like a failed download: the player is
    // notified and taken home.
    if (_picture && RunLogged([this] { Init(); })) return;
    UILoading::OnDownloadRetry();  // the loading screen halts the queue when any file fails
    G::Popup()->Notify(UILoading::GetLocalization("UILoading_DownloadFailed"),
                       Guard([this] { UI_ButtonExitPressed(); }));
}

void GameHiddenObject::Init() {
    loadingScreen->SetPercentage(100);
    _gameHiddenObject = _picture->Instantiate(containerHiddenObjects);
    _buttons.clear();
    for (int i = 0; i < kButtons; ++i)
        _buttons.push_back(prefabButton->Instantiate<ButtonHiddenObject>(containerButtonHiddenObject));
    startGame();
    loadingScreen->Hide();
}

void GameHiddenObject::Reset() {
    if (!_gameHiddenObject) return;
    // Comes before anything is destroyed, because the running routines hold pointers to the
    // buttons and objects and would resume on them.
    StopAllRoutines();
    _gameHiddenObject->Destroy();
    for (SceneObject* found : containerFoundedObjects->Children()) found->Destroy();
    for (ButtonHiddenObject* button : _buttons) button->Object()->Destroy();
    for (Image* icon : containerHint->GetComponentsInChildren<Image>()) {
        // A used hint's icon may still be fading, which would undo the alpha set next.
        Tweens::KillAll(icon);
        icon->SetAlpha(1);
    }
    // The stopped hint routine no longer reaches its own call to this.
    HideHintEffect();
    panelGameOver->SetActive(false);
    Init();
}

void GameHiddenObject::startGame() {
    _hintedButton = nullptr;
    _isGameActive = true;
    CollectObjects();
    _data = {};
    // The pool must be collected by now, since it caps the quota: with a quota of 10 and 8
    // objects, 8 are to be found. Six go to the buttons at once and 2 wait to be handed out.
    _objectsToFind = _objectsToHandOut = std::min(Quota(), static_cast<int>(_pool.size()));
    comboMeter->Reset();
    textScore->SetText("0%");
    textObjectRemaining->SetText(ToText(_objectsToFind));
    for (ButtonHiddenObject* button : _buttons) ChangeObject(button);
    _clock = StartRoutine(RunClock());
}

void GameHiddenObject::CollectObjects() {
    _pool.clear();
    for (SceneObject* child : _gameHiddenObject->Children()) {
        if (HiddenObject::IsBackground(child)) {
            // The background must not catch the pointer meant for the objects.
            if (auto* image = child->GetComponent<Image>()) image->SetRaycastTarget(false);
            continue;
        }
        auto* object = child->AddComponent<HiddenObject>();
        object->Init(containerFoundedObjects);
        // Read before the mark is removed from the name: "M-lamp" is masking and becomes "lamp",
        // the name used for matching and for the label.
        object->isMasking = Strings::Contains(child->Name(), kMaskingMark);
        child->SetName(Strings::Replace(child->Name(), kMaskingMark, ""));
        _pool.push_back(object);
    }
}

Routine GameHiddenObject::RunClock() {
    // Despite its name, timeRemaining counts up: it shows 0 at once and grows by one after each
    // second.
    for (;; ++_data.timeRemaining) {
        textTimer->SetText(Util::GetTimerStampMMSS(_data.timeRemaining));
        co_await Seconds(1);
    }
}

void GameHiddenObject::OnFrame() {
    // The combo timer stands still once the last object is found.
    if (_isGameActive) comboMeter->Advance(Time::Delta());
}

void GameHiddenObject::ChangeObject(ButtonHiddenObject* button) {
    // Stays null once the quota has been handed out, which empties the button.
    HiddenObject* object = nullptr;
    if (_objectsToHandOut > 0) {
        --_objectsToHandOut;
        // The pool's last entry is drawn only when it is the only one.
        const auto drawn = _pool.begin() + Util::Random(0, static_cast<int>(_pool.size()) - 1);
        object = *drawn;
        // Removed from the pool, so that no object is dealt to two buttons.
        _pool.erase(drawn);
    }
    button->ChangeObject(object);
    // The hinted object is done with, so another hint may be asked for.
    if (button == _hintedButton) _hintedButton = nullptr;
}

// An empty name matches the first button that still wants something. Buttons that are flipping,
// empty or already found are passed over.
ButtonHiddenObject* GameHiddenObject::FindButton(std::string_view name) const {
    const auto button = std::ranges::find_if(_buttons, [name](const ButtonHiddenObject* candidate) {
        return candidate->Wanted() && (name.empty() || candidate->Wanted()->Name() == name);
    });
    return button == _buttons.end() ? nullptr : button->Get();
}

HiddenObject* GameHiddenObject::FirstWanted() const {
    const ButtonHiddenObject* button = FindButton();
    return button ? button->Wanted() : nullptr;
}

void GameHiddenObject::OnPointerDown(const PointerEvent& event) {
    if (!_isGameActive) return;
    // Every collider under the pointer is tried, so an object that is not wanted does not block a
    // wanted one behind it. One press finds at most one object, and a press that finds none breaks
    // the combo.
    for (const BoxCollider* hit : BoxCollider::AllAt(event.Position)) {
        const auto* object = hit->Object()->GetComponent<HiddenObject>();
        if (ButtonHiddenObject* button = object ? FindButton(object->Name()) : nullptr) {
            StartRoutine(createCombo(button));
            return;
        }
    }
    comboMeter->Stop();
}

Routine GameHiddenObject::createCombo(ButtonHiddenObject* button) {
    HiddenObject* object = button->Wanted();
    // Read before Founded, so that the combo label rises from where the object was found, whatever
    // that call does to it.
    const Vec2 position = object->Object()->WorldPosition();
    ++_data.totalObject;
    object->Founded(button, this);
    // Rated at the moment of the find. The result is carried over the wait, during which the timer
    // runs on.
    const std::size_t speed = comboMeter->RateFind(_data);
    co_await Seconds(kStarSeconds);

    comboMeter->AddFind(speed, position, _data);
    textObjectRemaining->SetText(ToText(_objectsToFind - _data.totalObject));
    // For example, 3 of 7 found shows 42.86%.
    textScore->SetText(FormatF(100.0 * _data.totalObject / _objectsToFind, 2) + "%");
    if (_data.totalObject < _objectsToFind) co_return;
    // Presses are ignored from here on, while the results wait three seconds.
    _isGameActive = false;
    After(kResultsDelay, [this] { GameOver(); });
}

void GameHiddenObject::GameOver() {
    panelGameOver->Show(_data);
    _clock.Stop();
}

void GameHiddenObject::UI_ButtonHintPressed() {
    // One hint at a time: _hintedButton blocks another until its object is found, and the running
    // check covers an object found during the animation.
    if (_hintedButton || _hint.IsRunning() || _data.numberHintRemaining <= 0) return;
    _hintedButton = FindButton();
    // With nothing left to point at, no hint is spent.
    if (_hintedButton) _hint = StartRoutine(RunHint(_hintedButton));
}

Routine GameHiddenObject::RunHint(ButtonHiddenObject* button) {
    const HiddenObject* object = button->Wanted();
    const Vec2 target = object->Object()->WorldPosition();
    // Icons are used up in child order: with 3 icons, 3 hints left gives index 0 and 1 left gives
    // index 2. arrayHintPosition must follow the same order.
    const std::size_t index = containerHint->Children().size() - _data.numberHintRemaining;
    Tweens::Fade(containerHint->Children().at(index)->GetComponent<Image>(), 0, 0.5f);
    hintEffect->SetWorldPosition(arrayHintPosition.at(index)->WorldPosition());
    hintEffect->SetActive(true);
    Tweens::Move(hintEffect, target, 1).SetDelay(0.5f);
    // Covers the half-second delay and the one-second flight.
    co_await Seconds(1.5);

    // If the object was found during the flight, the button may already have moved on to another
    // one, which must not be given away.
    if (!object->isFounded) button->ShowYourSelf();
    hintBurst->Object()->SetWorldPosition(target);
    hintBurst->Play();
    co_await Seconds(0.25);

    Tweens::Scale(hintEffect, 0.0f, 0.25f);
    co_await Seconds(0.25);
    HideHintEffect();
    // Spent only at the end. The index above depends on this count, and the running check keeps a
    // second hint from reading it too early.
    --_data.numberHintRemaining;
}

void GameHiddenObject::HideHintEffect() {
    // A move or shrink still running would otherwise go on changing the effect after it is
    // restored for the next hint.
    Tweens::KillAll(hintEffect);
    hintEffect->SetActive(false);
    hintEffect->SetScale({1, 1});
}

void GameHiddenObject::UI_ButtonExpandPressed() {
    Application::Current().FullScreen = !Application::Current().FullScreen;
}

void GameHiddenObject::UI_ButtonExitPressed() { G::UI()->ChangeState(StateMenu::home); }

REFLECT(GameHiddenObject) {
    FIELDS(isTesting, IDGameHiddenObject, prefabButton, arrayHintPosition, hintEffect, hintBurst);
    FIELDS(textTimer, textScore, textObjectRemaining, comboMeter, panelGameOver, loadingScreen);
    FIELDS(containerHiddenObjects, containerFoundedObjects, containerButtonHiddenObject, containerHint);
    METHODS(UI_ButtonHintPressed, UI_ButtonExpandPressed, UI_ButtonExitPressed, UI_ButtonGameExitPressed);
    METHODS(UI_ButtonSwitchPressed, UI_ButtonSoundPressed);
}

}  // namespace narvelle
