#pragma once

#include "ui/framework/UIPopup.h"

namespace narvelle {

class Button;
class Label;

/// Sells time travel, or gives it away for an advert watched to its end.
class UITimeTravel : public UIPopup {
public:
    void OnCreate() override;
    /// `onProceed` runs as the popup begins to close, with or without a sale. `Guard` it.
    void ShowPopup(Action onProceed = nullptr);
    void Hide() override;

    void UpdateLocalization();
    void ButtonPressedBuy() { BuyTimeTravel(true); }
    void ButtonPressedWatchAds();
    void BuyTimeTravel(bool pay);

protected:
    void HideFinish() override;

private:
    friend Reflection<UITimeTravel>;

    double timeTravelPriceInVadUzid = 5;
    Handle<Label> timeTravelDescription;
    Handle<Label> timeTravelPriceText;
    Handle<Image> imagePrice;
    Handle<Label> textBuy;
    Handle<Label> textWatchAds;
    Handle<Button> buttonBuy;
    Handle<Button> buttonWatchAds;
    Handle<Button> buttonClose;
    Action _onProceed;
};

}  // namespace narvelle
