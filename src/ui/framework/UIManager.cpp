/*
 * Moves the game from screen to screen behind a loading overlay, and answers shared questions
 * about skins, file names and story positions. ChangeState stores the target and asks for the
 * overlay; once that is up, EnterTargetState makes the target current and starts LoadScene.
 * OnSceneLoaded then takes the overlay away, which for a successful load needs Init to have run.
 * The flag _awaitingOverlay ties these steps together: it merges requests made during one fade and
 * keeps the overlay up while a further change waits.
 */
#include "ui/framework/UIManager.h"

#include "content/AssetBundleManager.h"
#include "core/Accessor.h"
#include "core/CDebug.h"
#include "economy/PlayerManager.h"
#include "platform/device/LinkOpener.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Scene.h"
#include "story/ChapterManager.h"
#include "story/EpisodeManager.h"
#include "story/StoryManager.h"
#include "ui/framework/Localize.h"
#include "ui/framework/UIPopupManager.h"

namespace narvelle {
namespace {

// Both dialogue states share one scene. A state without a case, such as storySynopsis, gives an
// empty name.
std::string SceneOf(StateMenu state) {
    switch (state) {
        case StateMenu::initial: return "0_SceneInitial";
        case StateMenu::storyMenu: return "SceneStoryMenu";
        case StateMenu::loadingStory: return "SceneLoadingStory";
        case StateMenu::storyBackground: return "SceneStoryBackground";
        case StateMenu::home: return "SceneHome";
        case StateMenu::loadDialogue:
        case StateMenu::playDialogue: return "SceneDialogue";
        case StateMenu::playPrologue: return "ScenePrologue";
        case StateMenu::characterGallery: return "SceneCharacterGallery";
        case StateMenu::characterAward: return "SceneCharacterAward";
        case StateMenu::quiz: return "SceneQuiz";
        case StateMenu::hiddenObject: return "SceneHiddenObject";
        default: return "";
    }
}

// The position counts from 1 so that 0 can mean "not in the list": the third element is found at
// offset 2 and gives 3.
template <class List, class Item>
int PositionIn(const List& list, const Item* item) {
    const auto found = std::ranges::find(list, item);
    return found == list.end() ? 0 : static_cast<int>(found - list.begin()) + 1;
}

}  // namespace

void UIManager::OnCreate() {
    G::Player()->OnLevelUp.Subscribe(this, &UIManager::onLevelUp);
    // One empty atlas is shared by all four, so a lookup before a story is opened finds no sprite
    // instead of meeting a null pointer.
    atlasUILayout = atlasInventory = atlasShopItem = atlasTimeline =
        std::make_shared<SpriteAtlas>("", std::vector<SpritePtr>());
}

void UIManager::onLevelUp(int level, const RewardList& rewardHistory, bool hasNextLevel) {
    // The flag is captured by value because the callback can run after this method has returned.
    G::Popup()->ShowLevelUp(level, [hasNextLevel] {
        if (hasNextLevel) G::Player()->CheckLevel();
    });
    G::Popup()->ShowRewards({.type = PopupType::Reward,
                             .sTitle = Format("{} {}!", Localize("UIManager_OnLevelUp_Title"), level),
                             .sOptionYES = Localize("UIManager_OnLevelUp_Yes")},
                            rewardHistory);
}

void UIManager::Init() { Scene::Current().OnSceneLoaded.Resubscribe(this, &UIManager::OnSceneLoaded); }

void UIManager::ChangeState(StateMenu value) {
    // Stored before the check below, so asking for home and then for quiz during one fade loads
    // only quiz.
    targetStateMenu = value;
    // Already true means that an earlier call has subscribed and asked for the overlay; a second
    // subscription would be one too many.
    if (std::exchange(_awaitingOverlay, true)) return;
    // Subscribed before the overlay is requested, so its event can't be missed however soon it
    // comes.
    G::Popup()->OnShowLoadingFinished.Subscribe(this, &UIManager::EnterTargetState);
    G::Popup()->ShowLoading();
}

void UIManager::EnterTargetState() {
    // Cleared before the event below is raised, so a listener that calls ChangeState starts a new
    // fade. Left true, it would also keep OnSceneLoaded from hiding the overlay.
    _awaitingOverlay = false;
    // Otherwise a loading overlay shown for another purpose would enter the target state again.
    G::Popup()->OnShowLoadingFinished.Unsubscribe(this);
    CDebug::Log("nuro change state {}", targetStateMenu);
    currentStateMenu = targetStateMenu;
    StartRoutine(LoadScene(SceneOf(currentStateMenu)));
    if (!OnChangeStateFinished.HasListeners()) return;
    CDebug::Log("nuro OnChangeStateFinished {}", currentStateMenu);
    OnChangeStateFinished.Raise(currentStateMenu);
}

// The name is taken by value because the coroutine goes on after the caller's temporary string is
// gone.
Routine UIManager::LoadScene(std::string name) {
    Scene::LoadAsync(name);
    CDebug::Log("nuro change state done 1 {}", !Scene::IsLoading());
    while (Scene::IsLoading()) {
        CDebug::Log("nuro change state done 2 {}", false);
        co_await NextFrame();
    }
    CDebug::Log("nuro change state done 3 {}", true);
    if (Scene::Name() != name) {
        OnSceneLoaded();  // the load failed, and the old scene must not stay covered
    } else if (name == SceneOf(StateMenu::initial)) {
        // Relies on currentStoryID still holding the story that is being left, since the bundle's
        // name is built from it.
        UnloadStoryData();
    }
}

void UIManager::OnSceneLoaded() {
    // When another change was requested while this scene was loading, the overlay stays up for
    // that one.
    if (!_awaitingOverlay) G::Popup()->HideLoading();
}

// Story 1, episode 2, chapter 7, sub-chapter 9, videID 4 and choice 3 give
// "s1e2c7sc9videID4choiceNumber3". These are ids, not positions. Picks are saved under this key,
// so a change of format would cut existing saves off from their records. Throws when the chapter,
// its episode or its current sub-chapter can't be found.
std::string UIManager::GetVideID(int videID, int choiceNumber) const {
    const Chapter* chapter = G::Chapter()->GetChapter(currentChapterID);
    const Episode* episode = chapter ? G::Episode()->GetEpisode(chapter->EpisodeID()) : nullptr;
    if (!episode || !chapter->CurrentSubChapter()) throw std::logic_error("No sub-chapter is being played");
    return Format("s{}e{}c{}sc{}videID{}choiceNumber{}", episode->StoryID(), episode->ID(), chapter->ID(),
                  chapter->CurrentSubChapter()->ID(), videID, choiceNumber);
}

std::string UIManager::GetFilenameByStory(const std::string& filename) const {
    const Story* story = G::Story()->CurrentStory();
    // Story 7 turns "bg_###" into "bg_007"; without a current story it becomes "bg_000".
    std::string result = Strings::Replace(filename, "###", FormatD(story ? story->ID() : 0, 3));
    CDebug::Log("nuro filename {}", result);
    return result;
}

// Gives 0 for a null episode, an unknown story or an episode that its story doesn't list.
int UIManager::GetEpisodeNumber(const Episode* episode) const {
    const Story* story = episode ? G::Story()->GetStory(episode->StoryID()) : nullptr;
    return story ? PositionIn(story->Episodes(), episode) : 0;
}

int UIManager::GetChapterNumber(const Chapter* chapter) const {
    const Episode* episode = chapter ? G::Episode()->GetEpisode(chapter->EpisodeID()) : nullptr;
    return episode ? PositionIn(episode->Chapters(), chapter) : 0;
}

// Mixes two kinds of number: story and chapter go in by id, the episode by its position. The third
// episode of its story is "e03" even if its id is 12.
std::string UIManager::currentChapterFilename() const {
    const Chapter* chapter = G::Chapter()->CurrentChapter();
    return Format("s{:d2}e{:d2}c{:d2}", currentStoryID, GetEpisodeNumber(G::Episode()->GetCurrentEpisode()),
                  chapter ? chapter->ID() : 0);
}

// For story 3, "icon_key" is looked up as "icon_key-3" in the story's atlas; if that fails, an
// error is logged and "icon_key-0" comes from the neutral one. With story id 0 the first lookup
// already uses the neutral atlas.
SpritePtr UIManager::GetSkinSprite(std::string_view baseName) const {
    const std::string name = Format("{}-{}", baseName, currentStoryID);
    if (auto sprite = (currentStoryID == 0 ? atlasUILayoutTemp : atlasUILayout)->GetSprite(name)) return sprite;
    CDebug::LogError("nuro get sprite failed name {}", name);
    return atlasUILayoutTemp->GetSprite(Format("{}-0", baseName));
}

SpritePtr UIManager::GetSpriteCurrency(CurrencyType type) const {
    switch (type) {
        case CurrencyType::Key: return GetSkinSprite("icon_key");
        case CurrencyType::VadUzid: return GetSkinSprite("icon_vaduzid");
        case CurrencyType::Money: return GetSkinSprite("icon_cash");
        default: return nullptr;
    }
}

// The free kinds share the icon of their paid ones. Types without a case, such as Inventory, give
// null.
SpritePtr UIManager::GetSpriteReward(RewardType type) const {
    switch (type) {
        case RewardType::VadUzid:
        case RewardType::FreeVadUzid: return GetSkinSprite("icon_vaduzid");
        case RewardType::Key:
        case RewardType::FreeKey: return GetSkinSprite("icon_key");
        case RewardType::Exp: return GetSkinSprite("icon_xp");
        case RewardType::Money: return GetSkinSprite("icon_cash");
        default: return nullptr;
    }
}

void UIManager::UnloadStoryData() {
    G::AssetBundle()->UnloadBundle(Format("atlas_ui_layout-{}", currentStoryID), true);
}

void UIManager::RearrangeChildTop(SceneObject* parent, SceneObject* child) {
    // A child that sits under another parent is left where it is.
    if (child->Parent() == parent) child->SetAsLastSibling();
}

void UIManager::OpenURL(const std::string& url) {
    // Each "#" is replaced, so an address that needs a real fragment can't be opened this way. The
    // log shows the text as it was passed in.
    Service<LinkOpener>().Open(Strings::Replace(url, "#", "."));
    CDebug::Log("nuro {}", url);
}

G_ACCESSOR(UI, UIManager);

// The four atlases that OnCreate fills with the empty one are not listed; atlasMain and
// atlasUILayoutTemp are.
REFLECT(UIManager) {
    FIELDS(prefabPopupChapterEnded, prefabChapterResult, prefabPopupLevelUp, prefabPopupReward);
    FIELDS(prefabCharacterCard, prefabCharacterRate, prefabCharacterCustomize, prefabUnlockedCharPopup);
    FIELDS(prefabPopupConfirmationBuyItem);
    FIELDS(prefabPanelLoading);
    FIELDS(prefabPopupNotEnoughCurrency, prefabPopupNotificationBanner);
    FIELDS(atlasMain, atlasUILayoutTemp);
    FIELDS(currentStateMenu, targetStateMenu, currentStoryID, currentEpisodeID, currentChapterID, currentSubChapterID);
    FIELDS(prefabPanelFloatingMainMenu, prefabPopupInviteAffiliate, isGuest);
    PROPERTIES(currentChapterFilename);
    METHODS(ChangeState, UpdatePanelStatusPlayer, GetVideID, GetFilenameByStory, OpenURL, ResetGame);
}

}  // namespace narvelle
