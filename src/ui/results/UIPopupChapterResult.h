#pragma once

#include "core/collections/ObjectPool.h"
#include "platform/widgets/Button.h"
#include "ui/framework/UIPopup.h"
#include "ui/results/CollectedInventoryView.h"
#include "ui/results/RewardView.h"

namespace narvelle {

class UIDialogue;

/// Lists what a chapter has paid and then resets it for another play. Closing it leaves the dialogue.
class UIPopupChapterResult : public UIPopup {
public:
    void OnCreate() override;
    void ShowReward(Chapter* completed, UIDialogue* player);
    void ResetUI();
    /// Fills the list and resets the chapter, after which it has nothing more to tell.
    void RenderUI();
    void UpdateUI();

    TemplatePtr prefabItemResult;
    Handle<RewardView> totalReward;
    Handle<CollectedInventoryView> collectedInventoryView;
    Handle<Button> closeBtn;
    Handle<SceneObject> containerScrollview;
    Handle<SceneObject> containerItemResult;
    Handle<Label> textPanelTitle;
    Chapter* chapter = nullptr;
    Handle<UIDialogue> dialogue;

private:
    void HideFinish() override;
    void AddRow(std::string title, double xp, double cash, std::string_view icon);

    ObjectPool<RewardView> _poolResultItem;
};

}  // namespace narvelle
