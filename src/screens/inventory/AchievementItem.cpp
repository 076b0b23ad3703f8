/*
 * Fills an achievement's row from its counts in one call. Of the three states, claimed shows a
 * full bar, complete enables the claim button, and unfinished shows the progress, so 3 of 10 fills
 * the bar to 0.3 and labels the button 3/10.
 */
#include "screens/inventory/AchievementItem.h"

#include "platform/reflect/Reflect.h"
#include "ui/framework/Localize.h"

namespace narvelle {

void AchievementItem::init(bool isClaimed, const std::string& title, const std::string& desc, int claimNumerator,
                           int claimDenominator) {
    // A zero would make the fill ratio below meaningless; the row keeps what it showed before.
    if (claimDenominator == 0) return;
    const bool complete = claimNumerator == claimDenominator;
    highlightBg->SetActive(complete);
    check->SetActive(complete);
    uncheck->SetActive(!complete);
    titleText->SetText(title);
    descText->SetText(desc);
    claimButton->SetInteractable(complete && !isClaimed);
    claimFiller->SetFillAmount(isClaimed ? 1
                                         : static_cast<float>(claimNumerator) / static_cast<float>(claimDenominator));
    if (isClaimed) {
        claimButtonDesc->SetText(Localize("PanelInventory_Achievements_ButtonRewardClaimed"));
    } else if (complete) {
        claimButtonDesc->SetText(Localize("PanelInventory_Achievements_ButtonClaimReward"));
    } else {
        claimButtonDesc->SetText(Format("{}/{}", claimNumerator, claimDenominator));
    }
}

REFLECT(AchievementItem) {
    FIELDS(highlightBg, check, uncheck, titleText, descText, claimFiller, claimButton, claimButtonDesc);
}

}  // namespace narvelle
