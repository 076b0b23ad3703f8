#pragma once

#include "platform/base/Enum.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace narvelle {

/// The parts of a button of the home menu, for its template.
class ButtonMainMenu : public Component {
public:
    Handle<Image> imageIcon;
    SpritePtr iconNormal;
    SpritePtr iconPressed;
    Handle<Label> textButton;
};

/// The same for the button that continues the story. It begins without its timer and its unlock button.
class ButtonContinueStory : public ButtonMainMenu {
public:
    void OnBegin() override;

    Handle<SceneObject> timerUnlock;
    Handle<Image> imageTimerBar;
    Handle<Label> textTimer;
    Handle<Button> buttonUnlock;
    Handle<Label> textStoryChapter;
    Handle<Label> textPrice;
};

enum class ButtonMenuType { gift, myArmy, clan, shop, minigames };
BOOST_DESCRIBE_ENUM(ButtonMenuType, gift, myArmy, clan, shop, minigames)

/// A menu button's caption and purpose, for its template.
class ButtonMenu : public Component {
public:
    Handle<Label> textButton;
    ButtonMenuType type = ButtonMenuType::gift;
};

}  // namespace narvelle
