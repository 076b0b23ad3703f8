#pragma once

#include "platform/widgets/Image.h"

namespace narvelle {

/// A picture button that reports itself when it is pressed. Its template binds the click to `UI_ButtonPressed`.
class ButtonImage : public Component {
public:
    void OnCreate() override;
    void SetSprite(SpritePtr sprite) { _image->SetSprite(std::move(sprite)); }
    virtual void Show() { SetActive(true); }
    virtual void Hide() { SetActive(false); }
    virtual void UI_ButtonPressed() { OnEventButtonPressed.Raise(this); }

    Event<ButtonImage*> OnEventButtonPressed;
    int ID = 0;  ///< for the owner's use

protected:
    Handle<Image> _image;
};

}  // namespace narvelle
