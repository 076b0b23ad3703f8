/*
 * Fills one result row, counting experience and cash up from zero, and returns it to zeros for
 * reuse.
 */
#include "ui/results/RewardView.h"

#include "core/AnimationUtil.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

void RewardView::Set(double xp, double cash) {
    AnimationUtil::AnimateScore(0, xp, xpText, nullptr, 1);
    AnimationUtil::AnimateScore(0, cash, cashText, nullptr, 1);
    xpText->SetText(ToText(xp));
    cashText->SetText(ToText(cash));
}

void RewardView::SetTile(std::string text) {
    // A row without a title label drops the text, since the field is optional.
    if (title) title->SetText(std::move(text));
}

void RewardView::Reset() {
    xpText->SetText("0");
    cashText->SetText("0");
    SetActive(true);
}

REFLECT(RewardView) {
    FIELDS(xpText, cashText, imageIcon);
    OPTIONAL_FIELDS(title);
}

}  // namespace narvelle
