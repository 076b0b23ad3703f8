#pragma once

#include <vector>

#include "core/G.h"
#include "core/SingletonBehaviour.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/scene/Template.h"
#include "ui/framework/StateMenu.h"

namespace narvelle {

class Chapter;
class Episode;
class GameHiddenObject;
class Reward;
class UIMenu;
enum class CurrencyType;
enum class RewardType;

/// Switches between the screens, and holds what they share: the popups' templates, the current story's atlases and
/// the place in the story that is on show.
class UIManager : public SingletonPrefab<UIManager> {
public:
    void OnCreate() override;
    /// From now on the loading overlay goes when a scene has loaded.
    void Init();

    /// Fades the overlay in and then loads the state's scene. Of several requests during one fade the last counts.
    void ChangeState(StateMenu value);
    void UpdatePanelStatusPlayer() { OnUpdatePanelStatusPlayer.Raise(); }
    /// Restarts the hidden-object game, if one is running.
    void ResetGame() { OnResetGame.Raise(); }

    /// The key under which a choice of the current sub-chapter is saved.
    std::string GetVideID(int videID, int choiceNumber) const;
    /// Puts the story's id in three digits in place of "###".
    std::string GetFilenameByStory(const std::string& filename) const;
    /// Positions from 1.
    int GetEpisodeNumber(const Episode* episode) const;
    int GetChapterNumber(const Chapter* chapter) const;
    /// Such as "s01e02c07".
    std::string currentChapterFilename() const;

    /// The current story's variant of a skinned sprite. While that is missing or not loaded, the neutral one serves.
    SpritePtr GetSkinSprite(std::string_view baseName) const;
    SpritePtr GetSpriteCurrency(CurrencyType type) const;
    SpritePtr GetSpriteReward(RewardType type) const;
    void UnloadStoryData();

    void RearrangeChildTop(SceneObject* parent, SceneObject* child);
    /// "#" stands for ".", which a content expression can't hold.
    void OpenURL(const std::string& url);

    TemplatePtr prefabCharacterCard;
    TemplatePtr prefabCharacterRate;
    TemplatePtr prefabCharacterCustomize;
    TemplatePtr prefabUnlockedCharPopup;
    TemplatePtr prefabPopupConfirmationBuyItem;
    TemplatePtr prefabPopupChapterEnded;
    TemplatePtr prefabChapterResult;
    TemplatePtr prefabPopupLevelUp;
    TemplatePtr prefabPopupReward;
    TemplatePtr prefabPanelLoading;
    TemplatePtr prefabPopupNotEnoughCurrency;
    TemplatePtr prefabPopupNotificationBanner;
    TemplatePtr prefabPanelFloatingMainMenu;
    TemplatePtr prefabPopupInviteAffiliate;

    /// None of these is ever null; a story's atlases are empty until it is opened.
    SpriteAtlasPtr atlasMain;
    SpriteAtlasPtr atlasUILayoutTemp;
    SpriteAtlasPtr atlasUILayout;
    SpriteAtlasPtr atlasInventory;
    SpriteAtlasPtr atlasShopItem;
    SpriteAtlasPtr atlasTimeline;

    StateMenu currentStateMenu = StateMenu::initial;
    StateMenu targetStateMenu = StateMenu::initial;
    int currentStoryID = 0;  ///< 0 while no story is chosen
    int currentEpisodeID = 0;
    int currentChapterID = 0;
    int currentSubChapterID = 0;  ///< a position from 1
    bool isGuest = false;
    float speedObjectMove = 1500;
    Handle<UIMenu> menu;
    Handle<GameHiddenObject> gameHiddenObject;

    Event<> OnUpdatePanelStatusPlayer;
    /// Raised when the new scene begins to load.
    Event<StateMenu> OnChangeStateFinished;
    Event<> OnResetGame;
    Event<> UpdateUI;
    Event<> UpdateLocalization;

private:
    void onLevelUp(int level, const std::vector<std::shared_ptr<Reward>>& rewardHistory, bool hasNextLevel);
    void EnterTargetState();
    Routine LoadScene(std::string name);
    void OnSceneLoaded();

    bool _awaitingOverlay = false;
};

}  // namespace narvelle
