#pragma once

#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"

namespace narvelle {

/// The settings' tutorial page. Its controls are logged and change nothing.
class PanelSettingTutorial : public Component {
public:
    void OnCreate() override;
    void OnTutorialToggleChanged(bool selected);
    void OnTutorialSliderChanged(float value);

    /// The first stands for "on".
    std::vector<Handle<Toggle>> tutorialToggles;
    Handle<Slider> tutorialSlider;
};

}  // namespace narvelle
