/*
 * Writes an amount into its label, and hides the add button for experience.
 */
#include "ui/status/UIStatusBar.h"

#include "platform/reflect/Reflect.h"

namespace narvelle {

void UIStatusBar::OnBegin() {
    if (type == StatusBarType::exp) buttonAdd->SetActive(false);
}

// Set the maximum first, since SetValueMax doesn't rewrite the text.
void UIStatusBar::SetValue(double newValue) {
    value = newValue;
    const bool bounded = type == StatusBarType::exp || type == StatusBarType::energy;
    textValue->SetText(bounded ? Format("{}/{}", value, valueMax) : ToText(value));
}

REFLECT(UIStatusBar) { FIELDS(textValue, imageBar, buttonAdd, type); }

}  // namespace narvelle
