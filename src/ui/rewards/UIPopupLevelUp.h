/*
 * Declares the level-up popup, whose widgets are filled anew each time it is shown with a level.
 */
#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/framework/UIPopup.h"

namespace narvelle {

/// Congratulates the player on a new level.
class UIPopupLevelUp : public UIPopup {
public:
    using UIPopup::Show;
    void Show(int level);

    Handle<Label> topLevelUpText;
    Handle<Image> charCircle;
    Handle<Image> charImage;
    Handle<Label> lvText;
    Handle<Label> levelText;
    // Takes the width of `levelText`'s content at each showing.
    Handle<SceneObject> levelRT;
    Handle<Button> confirmButton;
    Handle<Label> confrimText;

private:
    void ShowAvatar();
};

}  // namespace narvelle
