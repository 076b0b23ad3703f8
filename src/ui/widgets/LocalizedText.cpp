#include "ui/widgets/LocalizedText.h"

#include "platform/reflect/Reflect.h"
#include "platform/widgets/Label.h"
#include "ui/framework/Localize.h"

namespace narvelle {

void LocalizedText::OnShow() {
    Label* label = Object()->GetComponent<Label>();
    // A text in the template serves until the language files are there.
    if (label && !key.empty()) label->SetText(LocalizeOr(key, label->Text().empty() ? key : label->Text()));
}

REFLECT(LocalizedText) { FIELDS(key); }

}  // namespace narvelle
