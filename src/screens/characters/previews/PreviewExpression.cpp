/*
 * Shares the previewed picture: ClickTestBtn hands the base class's avatar image, which Show has
 * filled, to the social sharing service.
 */
#include "screens/characters/previews/PreviewExpression.h"

#include "platform/reflect/Reflect.h"
#include "services/ShareSocialManager.h"
#include "services/ThirdPartyManager.h"

namespace narvelle {

void PreviewExpression::ClickTestBtn() {
    G::ThirdParty()->ShareSocial()->ShareImageUIScreenshotWithText(avatar, "Lets Play Vellamire!");
}

REFLECT(PreviewExpression, PreviewAvatarExpression) { METHODS(ClickTestBtn); }

}  // namespace narvelle
