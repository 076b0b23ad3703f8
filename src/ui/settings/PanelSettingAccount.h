/*
 * Declares the account page, which keeps a button, its text and a linked mark for each service.
 */
#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"

namespace narvelle {

/// The settings' page that links and unlinks the social accounts.
class PanelSettingAccount : public Component {
public:
    void OnShow() override;
    void OnBegin() override;

    void ClickFBLoginBtn();
    void ClickGoogleSigninBtn();

private:
    // The widget fields are private, and the reflection in the source file has to reach them.
    friend Reflection<PanelSettingAccount>;

    void ShowFacebook(bool linked);
    void ShowGoogle(bool linked);

    Handle<Button> googleSignInBtn;
    Handle<Button> fbLoginBtn;
    Handle<Label> googleBtnText;
    Handle<Label> fbBtnText;
    Handle<SceneObject> googleLinkedTextObj;
    Handle<SceneObject> fbLinkedTextObj;
};

}  // namespace narvelle
