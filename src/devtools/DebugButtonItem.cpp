/*
 * Gives a console button its caption and click action, and registers its two handles for
 * reflection.
 */
#include "devtools/DebugButtonItem.h"

#include "platform/reflect/Reflect.h"

namespace narvelle {

void DebugButtonItem::SetBtn(std::string label, Action callback) {
    text->SetText(std::move(label));
    btn->OnClick.Subscribe(this, std::move(callback));
}

REFLECT(DebugButtonItem) { FIELDS(btn, text); }

}  // namespace narvelle
