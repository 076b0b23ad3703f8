#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/framework/UIPopup.h"

namespace narvelle {

class ActiveItem;

/// Opens when a chapter's last line has been read: the player completes the chapter, or buys time travel to go back.
class UIPopupChapterEnded : public UIPopup {
public:
    void OnCreate() override;
    void OnFrame() override;
    using UIPopup::Show;
    void Show(Action onContinue);

    Handle<Label> title;
    Handle<Label> continueButtonText;
    Handle<Label> buyTimeTravelButtonText;
    Handle<Button> continueButton;
    Handle<Button> buyTimeTravelButton;

private:
    void Continue();
    void BuyTimeTravel();

    Action _OnContinue;
    ActiveItem* timeTravel = nullptr;  ///< without one there is nothing to buy
};

}  // namespace narvelle
