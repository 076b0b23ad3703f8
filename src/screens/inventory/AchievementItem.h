/*
 * Holds the widgets of a row and the one method that fills them; the row keeps no counts, so a
 * change needs another init.
 */
#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace narvelle {

/// One row of the achievements tab.
class AchievementItem : public Component {
public:
    // A claimDenominator of 0 changes nothing.
    void init(bool isClaimed, const std::string& title, const std::string& desc, int claimNumerator,
              int claimDenominator);

    Handle<SceneObject> highlightBg;
    Handle<SceneObject> check;
    Handle<SceneObject> uncheck;
    Handle<Label> titleText;
    Handle<Label> descText;
    Handle<Image> claimFiller;
    Handle<Button> claimButton;
    Handle<Label> claimButtonDesc;
};

}  // namespace narvelle
