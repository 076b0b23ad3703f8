/*
 * Draws a picture held in memory, and passes its version through Change in each late frame so that
 * new pixels register as a change.
 */
#include "platform/widgets/RawImage.h"

#include "platform/reflect/Reflect.h"
#include "platform/render/Painter.h"

namespace narvelle {

void RawImage::OnLateFrame() {
    if (_picture) Change(_version, _picture->Version);
}

void RawImage::Draw(Painter& painter) const {
    if (_picture && !_picture->Pixels.empty()) painter.Draw(Object()->LocalRect(), Color(), {.Picture = _picture});
}

REFLECT(RawImage, Graphic) {}

}  // namespace narvelle
