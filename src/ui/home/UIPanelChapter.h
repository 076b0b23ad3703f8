#pragma once

#include "core/collections/ObjectPool.h"
#include "ui/framework/UIPanel.h"
#include "ui/home/ButtonChapter.h"

namespace narvelle {

/// The chapters of one episode, the last of them in a frame of its own.
class UIPanelChapter : public UIPanel {
public:
    void OnCreate() override;
    void Show() override;
    void UpdateUI() override;
    /// From now on the count of platinum keys follows every gain, and not only each opening.
    void Initialize();

private:
    friend Reflection<UIPanelChapter>;

    void UpdatePlatinumKeys();

    Handle<SceneObject> containerChapter;
    TemplatePtr prefabButtonChapter;
    TemplatePtr prefabButtonChapterBonus;
    Handle<Button> buttonClose;
    Handle<Button> buttonPlatinumKey;
    Handle<Label> textTitleEpisode;
    Handle<Label> textPlatinumKeyAmount;
    ObjectPool<ButtonChapter> poolButtonChapter;
    Handle<ButtonChapter> buttonChapterBonus;
};

}  // namespace narvelle
