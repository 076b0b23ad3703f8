/*
 * Declares the main menu panel. It stores no chapter of its own: the one to show is asked for at
 * each update and passed along, so the managers remain the single source of what comes next.
 */
#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/framework/UIPanel.h"
#include "ui/status/UnreadBadge.h"

namespace narvelle {

class Chapter;

/// The home scene's first panel: the chapter to continue with, and the ways to the other screens.
class UIPanelMainMenu : public UIPanel {
public:
    void OnCreate() override;
    // Subscribes to the chapter and news events and OnHide lets them go, so the two have to be
    // changed together.
    void OnShow() override;
    void OnHide() override;

    void Show() override;
    void UpdateUI() override;
    void UpdateLocalization() override;
    /// For a control whose feature is not there yet.
    void ShowPopupOnDevelopment();

private:
    friend Reflection<UIPanelMainMenu>;

    // The chapter may be null, which is drawn like an unavailable one. With episodeFinished set,
    // an available chapter is shown without lock or price.
    void ShowChapter(const Chapter* chapter, bool episodeFinished);
    void ButtonPressedContinueStory();
    void UpdateNewsBadge();
    // Redraws if the unlocked chapter is the current one, wherever the unlocking was started.
    void OnChapterUnlocked(const Chapter* chapter);

    Handle<SceneObject> panelLock;
    Handle<SceneObject> panelPrice;
    Handle<SceneObject> iconLoading;
    Handle<UnreadBadge> newsNotif;
    Handle<Image> imageContinueStory;
    Handle<Image> imageTitle;

    Handle<Button> buttonNews;
    Handle<Button> buttonInviteFriends;
    Handle<Button> buttonChapters;
    Handle<Button> buttonEpisodes;
    Handle<Button> buttonContinueStory;
    Handle<Button> buttonCharacterGallery;
    Handle<Button> buttonCharacterAward;
    Handle<Button> buttonStoryBackground;
    Handle<Button> buttonExit;

    Handle<Label> textChapterTitle;
    Handle<Label> textChapterNumber;
    Handle<Label> textKeyNeeded;
    Handle<Label> textButtonEpisodes;
    Handle<Label> textButtonChapters;
    Handle<Label> textButtonNews;
    Handle<Label> textButtonFriends;
    Handle<Label> textButtonCharacterGallery;
    Handle<Label> textButtonTimeline;
};

}  // namespace narvelle
