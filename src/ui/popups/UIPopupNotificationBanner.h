#pragma once

#include "platform/widgets/Label.h"
#include "ui/framework/UIPopup.h"

namespace narvelle {

/// A line of text that slides in from the top of the screen, waits and slides out.
class UIPopupNotificationBanner : public UIPopup {
public:
    using UIPopup::Show;
    /// Takes the place of a banner that is still on show.
    void Show(const std::string& text);
    void Hide() override;
    void bannerButtonPressed() { Hide(); }

    Handle<SceneObject> bannerRT;
    Handle<Label> bannerText;
    float showingPosY = 10;
    float hidingPosY = 200;
    float duration = 1;
    float delay = 1;

protected:
    void ShowFinish() override;

private:
    void PutOutOfSight();
};

}  // namespace narvelle
