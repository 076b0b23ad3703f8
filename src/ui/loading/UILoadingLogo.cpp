/*
 * Hands the spinner image to a rotation routine whenever the component is shown.
 */
#include "ui/loading/UILoadingLogo.h"

#include "platform/reflect/Reflect.h"
#include "ui/widgets/UIAnimation.h"

namespace narvelle {

void UILoadingLogo::OnShow() { StartRoutine(UIAnimation::RotateForever(imageLoadProcess, 30, 0.5f)); }

REFLECT(UILoadingLogo) { FIELDS(imageLoadProcess); }

}  // namespace narvelle
