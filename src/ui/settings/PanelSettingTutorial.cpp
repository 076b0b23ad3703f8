/*
 * Subscribes to the tutorial toggles and logs what they and the slider report.
 */
#include "ui/settings/PanelSettingTutorial.h"

#include "core/CDebug.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

void PanelSettingTutorial::OnCreate() {
    for (Toggle* toggle : tutorialToggles)
        toggle->OnValueChanged.Subscribe(this, &PanelSettingTutorial::OnTutorialToggleChanged);
}

void PanelSettingTutorial::OnTutorialToggleChanged(bool selected) {
    // Deselections are skipped, so a switch between toggles logs once. A toggle raised this event,
    // so the list has a front.
    if (selected) CDebug::Log(tutorialToggles.front()->IsOn() ? "Tutorial is On" : "Tutorial is Off");
}

void PanelSettingTutorial::OnTutorialSliderChanged(float value) { CDebug::Log("tutorial: {}", value); }

REFLECT(PanelSettingTutorial) {
    FIELDS(tutorialToggles, tutorialSlider);
    METHODS(OnTutorialSliderChanged);
}

}  // namespace narvelle
