#pragma once

#include "platform/widgets/Label.h"

namespace narvelle {

/// A button with a caption that reports itself when it is pressed. Its template binds the click to `UI_ButtonPressed`.
class ButtonText : public Component {
public:
    void OnCreate() override;
    void SetText(std::string text) { _text->SetText(std::move(text)); }
    virtual void Show() { SetActive(true); }
    virtual void Hide() { SetActive(false); }
    virtual void UI_ButtonPressed() { OnEventButtonPressed.Raise(this); }

    Event<ButtonText*> OnEventButtonPressed;
    int ID = 0;  ///< for the owner's use

protected:
    Handle<Label> _text;
};

}  // namespace narvelle
