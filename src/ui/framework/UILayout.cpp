/*
 * Ties a panel's refresh calls to the time it is shown: OnShow subscribes it to two events of the
 * screen manager and OnHide removes it again.
 */
#include "ui/framework/UILayout.h"

#include "platform/reflect/Reflect.h"
#include "ui/framework/UIManager.h"

namespace narvelle {

void UILayout::OnShow() {
    G::UI()->UpdateUI.Subscribe(this, &UILayout::UpdateUI);
    G::UI()->UpdateLocalization.Subscribe(this, &UILayout::UpdateLocalization);
}

void UILayout::OnHide() {
    UIManager* ui = G::UI();
    // Without a manager there is nothing to unsubscribe from.
    if (!ui) return;
    ui->UpdateUI.Unsubscribe(this);
    ui->UpdateLocalization.Unsubscribe(this);
}

void UILayout::Show() {
    // A call while isAnimating is already true does nothing.
    if (!std::exchange(isAnimating, true)) SetActive(true);
}

REFLECT(UILayout) { METHODS(Show, Hide); }

}  // namespace narvelle
