/*
 * Declares the episode panel, whose buttons, list and shown episode are tied together by index and
 * by pointer. A button's ID is a position in listEpisode, and the shown episode is recognised
 * there by comparing pointers.
 */
#pragma once

#include "core/collections/ObjectPool.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/framework/UIPanel.h"
#include "ui/widgets/ButtonText.h"

namespace narvelle {

class Episode;

/// The story's episodes, with an overview of the chosen one that unlocks it or leads to its chapters.
class UIPanelEpisodes : public UIPanel {
public:
    void OnCreate() override;
    void Show() override;
    void UpdateUI() override;
    void UpdateLocalization() override;

private:
    friend Reflection<UIPanelEpisodes>;

    void UpdateEpisodeList();
    // Accepts null, which empties the title and gives the unavailable look. UpdateLocalization
    // should follow, since the chapters button's text depends on the episode set here.
    void UpdateEpisodeOverview(Episode* shown);
    void UpdateEpisodeUnlocked();
    void OnButtonEpisodePressed(const ButtonText* button);
    void ButtonPressedUnlock();
    void Leave(PanelMenuType target);

    TemplatePtr prefabButtonEpisode;
    Handle<SceneObject> panelLock;
    Handle<SceneObject> iconLoading;
    Handle<SceneObject> containerButtonEpisode;
    Handle<Image> imageEpisodePreview;
    Handle<Image> imagePriceCurrency;
    Handle<Button> buttonClose;
    Handle<Button> buttonUnlockEpisode;
    Handle<Button> buttonChapters;
    Handle<Label> textTitleEpisode;
    Handle<Label> textPrice;
    Handle<Label> textUnlockEpisode;
    Handle<Label> textButtonSeeAllChapters;
    Handle<Label> textRequirement;

    ObjectPool<ButtonText> poolButtonEpisode;
    std::vector<Episode*> listEpisode;  ///< by the buttons' IDs
    // Not owned. Null until the first overview, and afterwards whenever there is no current
    // episode.
    Episode* episode = nullptr;
};

}  // namespace narvelle
