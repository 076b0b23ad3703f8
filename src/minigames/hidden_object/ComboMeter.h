#pragma once

#include "core/collections/ObjectPool.h"
#include "minigames/hidden_object/HiddenObjectScore.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace narvelle {

/// Rates each find by the time since the last one, counts the combo of fast finds and shows both.
class ComboMeter : public Component {
public:
    void OnCreate() override;

    void Reset();
    /// Runs the combo timer down.
    void Advance(float seconds);
    /// Rates a find by the time since the last one, shows its star and counts it in the tally. The speed class.
    std::size_t RateFind(GameHiddenObjectData& data);
    /// Restarts the combo timer after a find of that speed class at that world position, and goes on with the combo
    /// or breaks it.
    void AddFind(std::size_t speed, Vec2 position, GameHiddenObjectData& data);
    void Stop();

private:
    friend Reflection<ComboMeter>;

    std::size_t SpeedClass() const;
    void Continue(Vec2 position);
    void ShowFloatingLabel(Vec2 position);
    void SetTimeLeft(float seconds);
    void SetCombo(int combo);

    Handle<Label> textCombo;
    Handle<SceneObject> rectTransformCombo;
    Handle<Image> spriteComboBar;
    Handle<Image> spriteComboStar;
    Handle<Animator> animatorComboStar;
    Handle<SceneObject> particleFlame;
    Handle<SceneObject> containerSpecialEffect;
    std::vector<SpritePtr> listStarSprite;
    TemplatePtr prefabFloatingLabel;
    float comboFlyDistance = 5;
    /// The flame shows above this combo.
    int minimalCombo = 5;
    /// Each speed class's window in seconds. The first is also the length of the combo timer.
    std::vector<float> timeComboStarMax{5, 4, 3, 2, 1};

    ObjectPool<Label> _floatingLabels;
    float _timeLeft = 0;  ///< 0 while the timer does not run
    int _combo = 0;
};

}  // namespace narvelle
