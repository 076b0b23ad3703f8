#pragma once

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace narvelle {

class Vote;

/// The tab of one award category. The screen marks it, so that a press which it ignores leaves no mark.
class ButtonAwardCategory : public Component {
public:
    /// Without a sprite it shows an anonymous figure.
    void Init(narvelle::Vote* vote, SpritePtr sprite);
    void UI_ButtonPressed();

    narvelle::Vote* Vote() const { return _vote; }
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool active);

    Event<ButtonAwardCategory*> OnAwardCategorySelected;

private:
    friend Reflection<ButtonAwardCategory>;

    Handle<Image> imageCharacter;
    Handle<Image> imageButton;
    Handle<Label> textCategory;
    narvelle::Vote* _vote = nullptr;
    bool _isActive = false;
};

}  // namespace narvelle
