/*
 * Looks up the image beside it on creation, so SetSprite needs OnCreate first.
 */
#include "ui/widgets/ButtonImage.h"

#include "platform/reflect/Reflect.h"

namespace narvelle {

void ButtonImage::OnCreate() { _image = Object()->GetComponent<Image>(); }

REFLECT(ButtonImage) {
    FIELDS(ID);
    METHODS(UI_ButtonPressed);
}

}  // namespace narvelle
