/*
 * Replaces both state sprites with their skinned versions on show, for Activate and Deactivate to
 * choose from.
 */
#include "ui/news/IndicatorItem.h"

#include "platform/reflect/Reflect.h"
#include "ui/widgets/UIImageExtension.h"

namespace narvelle {

void IndicatorItem::OnShow() {
    on = UIImageExtension::Skinned(on);
    off = UIImageExtension::Skinned(off);
}

REFLECT(IndicatorItem) { FIELDS(img, on, off); }

}  // namespace narvelle
