#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"

namespace narvelle {

class ActiveItem;

/// Opens the time-travel popup, and shows the time that is left while time travel runs.
class ButtonTimeTravel : public Component {
public:
    void OnCreate() override;
    void OnShow() override;
    void OnFrame() override { UpdateTimeTravelTimer(); }

    void UpdateLocalization();
    void UpdateTimeTravelTimer();
    /// 1 for yes and 0 for no; anything else for "unless time travel runs".
    void SetInteractable(int val);
    void ButtonPressedTimeTravel();
    void InitTimeTravel();

private:
    friend Reflection<ButtonTimeTravel>;

    Handle<Button> buttonTimeTravel;
    Handle<Button> iconTimeTravel;  ///< may be absent
    Handle<Label> textButtonTimeTravel;
    const ActiveItem* timeTravel = nullptr;
    bool isTimeTravelActivated = false;
};

}  // namespace narvelle
