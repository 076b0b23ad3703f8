#pragma once

#include "platform/base/Format.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "ui/framework/UIPanel.h"

namespace narvelle {

class PreviewAvatarExpression;
class UIPanelGameShop;
class UIPanelInventory;
class UIPanelMusicJukeBox;
class UIPanelSetting;
enum class CurrencyType;
enum class RewardType;

/// The bar along the top of the screen: the player, the balances, and the ways to the shop and the other overlays.
class UIStatus : public Component {
public:
    void OnShow() override;
    void OnBegin() override;
    void OnFrame() override;

    void UpdateUI();
    void UpdatePlayerEXP();
    void UpdatePlayerMoney();
    /// Whether it follows level-ups and changes of the balances.
    bool isUpdating() const { return _isUpdating; }
    void SetIsUpdating(bool updating);

    /// Closes the overlays and the extra menu at once.
    void Reset();
    void HideExtra() { extraGO->SetActive(false); }
    /// Closes the overlays other than that one.
    void OpenPanels(PanelType type);
    /// The shop, the inventory or the jukebox, also while it fades out.
    bool IsAnyPanelOpen() const;
    void PreviewAvatarExpression(SpritePtr sprite);
    void HidePreviewAvatar();
    void ShowHideEditButton(bool isShow) { editNameButton->SetActive(isShow); }
    void UpdateMusicButtonUI();
    void ShowOnlyExtraMenu(bool extraOnly);

    // These five do nothing on the story menu.
    void UI_PressedAvatar();
    void UI_PressedXP();
    void UI_PressedKey();
    void UI_PressedMoney();
    void UI_PressedVaduzid();

    void UI_PressedExtra() { extraGO->SetActive(!extraGO->ActiveSelf()); }
    void UI_PressedMusic();
    void UI_PressedSetting();
    void UI_PressedChangeAvatar();
    void UI_PressedScreenCapture();
    void UI_PressedEditName() { textNameInput->Focus(); }
    void UI_OnEndEditInputText(const std::string& name);

    Handle<CanvasGroup> canvasGroup;
    Handle<UIPanelGameShop> panelGameShop;
    Handle<UIPanelInventory> panelInventory;
    Handle<UIPanelMusicJukeBox> panelMusic;
    Handle<UIPanelSetting> uiSetting;

private:
    friend Reflection<UIStatus>;

    void OpenShop(RewardType page);
    void UpdateKeys();
    void UpdateVaduzid();
    void ShowExp(double exp, std::string_view pattern);
    void UpdateAvatar();
    void UpdateName();
    void UpdateKeyTimer();
    void Currency_OnCurrencyChanged(double currentValue, double remainingValue, CurrencyType type);
    void OnPlayerLevelUp() { UpdatePlayerEXP(); }
    Routine ShareScreen();

    Handle<narvelle::PreviewAvatarExpression> previewAvatar;
    Handle<SceneObject> nonExtraGO;
    Handle<SceneObject> extraGO;
    Handle<SceneObject> musicOnGO;
    Handle<SceneObject> musicOffGO;
    Handle<SceneObject> timerBgGO;
    Handle<Image> imageAvatar;
    Handle<Image> imageAvatarCircle;
    Handle<Image> statusBGImage;
    Handle<Image> sharingAdsImage;
    Handle<Image> imageEXPBar;
    Handle<Button> editNameButton;
    Handle<Button> changeAvatarButton;
    Handle<Label> textLevel;
    Handle<Label> textEXP;
    Handle<Label> textKey;
    Handle<Label> textMoney;
    Handle<Label> textVaduzid;
    Handle<Label> textTimerKey;
    Handle<InputField> textNameInput;

    float timeUpdate = 0;
    bool _isUpdating = false;
};

}  // namespace narvelle
