#pragma once

#include "minigames/hidden_object/ButtonHiddenObject.h"
#include "minigames/hidden_object/HiddenObjectScore.h"
#include "platform/scene/Template.h"

namespace narvelle {

class ComboMeter;
class PanelGameOver;
class ParticleBurst;
class UILoading;

/// Runs a chapter's hidden-object game: six buttons name things in a picture, and the player taps them until the
/// chapter's quota is found. The picture is the template in the bundle named like the game's id.
class GameHiddenObject : public Component, public PointerHandler {
public:
    void OnCreate() override;
    void OnBegin() override;
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& event) override;

    /// Hands the button its next object, or empties it once all have been handed out.
    void ChangeObject(ButtonHiddenObject* button);
    void GameOver();
    /// Begins again with a fresh picture.
    void Reset();

    void UI_ButtonHintPressed();
    void UI_ButtonExpandPressed();
    void UI_ButtonExitPressed();
    void UI_ButtonGameExitPressed() { UI_ButtonExitPressed(); }
    void UI_ButtonSwitchPressed() {}
    void UI_ButtonSoundPressed() {}

    const GameHiddenObjectData& Data() const { return _data; }
    const std::vector<Handle<ButtonHiddenObject>>& Buttons() const { return _buttons; }
    /// The first object that a button asks for, or null.
    HiddenObject* FirstWanted() const;

private:
    friend Reflection<GameHiddenObject>;

    void OnPictureFetched(TemplatePtr picture);
    void Init();
    void startGame();
    void CollectObjects();
    /// The find of the button's object. The tally and the labels follow its star a moment later.
    Routine createCombo(ButtonHiddenObject* button);
    /// The first button that asks for an object of that name, or for any object when the name is empty.
    ButtonHiddenObject* FindButton(std::string_view name = {}) const;
    Routine RunClock();
    Routine RunHint(ButtonHiddenObject* button);
    void HideHintEffect();

    /// Keeps the id that the scene gives, in place of the current chapter's.
    bool isTesting = false;
    std::string IDGameHiddenObject = "s01e01c01";
    TemplatePtr prefabButton;
    /// Where the hint effect sets out from, for each hint icon.
    std::vector<Handle<SceneObject>> arrayHintPosition;
    Handle<SceneObject> hintEffect;
    Handle<ParticleBurst> hintBurst;
    Handle<Label> textTimer;
    Handle<Label> textScore;
    Handle<Label> textObjectRemaining;
    Handle<ComboMeter> comboMeter;
    Handle<SceneObject> containerHiddenObjects;
    Handle<SceneObject> containerFoundedObjects;
    Handle<SceneObject> containerButtonHiddenObject;
    Handle<SceneObject> containerHint;
    Handle<PanelGameOver> panelGameOver;
    Handle<UILoading> loadingScreen;

    TemplatePtr _picture;
    Handle<SceneObject> _gameHiddenObject;
    std::vector<Handle<HiddenObject>> _pool;  ///< not yet handed to a button
    std::vector<Handle<ButtonHiddenObject>> _buttons;
    GameHiddenObjectData _data;
    int _objectsToFind = 0;
    int _objectsToHandOut = 0;
    bool _isGameActive = false;
    Handle<ButtonHiddenObject> _hintedButton;  ///< none while the hint is free
    RoutineHandle _hint;
    RoutineHandle _clock;
};

}  // namespace narvelle
