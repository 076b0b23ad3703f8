/*
 * Prepares a chapter and hands its sub-chapters one by one to the dialogue screen. Once both
 * managers are ready, `Open` starts a chain of states: the chapter's scripts and shared bundles
 * are downloaded, then the assets named by a window of scripts, then the current script's assets
 * are loaded into the dialogue tree's databases and the play button appears. `CheckState` picks
 * the next step when a download ends, and `_isDialoguePlaying` decides whether that is the first
 * loading or another window. While the story plays, the remaining windows follow in the
 * background, and later sub-chapters go through the same loading without the button.
 */
#include "dialogue/UILoadingDialogue.h"

#include "characters/CharacterManager.h"
#include "content/AssetBundleManager.h"
#include "content/DownloadEngine.h"
#include "core/CDebug.h"
#include "core/GameConfig.h"
#include "dialogue/NodeTraits.h"
#include "dialogue/UIDialogue.h"
#include "platform/bundles/Resources.h"
#include "platform/dialogue_tree/DialogueTree.h"
#include "platform/reflect/Reflect.h"
#include "services/ShareSocialManager.h"
#include "services/ThirdPartyManager.h"
#include "story/ChapterManager.h"
#include "ui/framework/Localize.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/status/UIPanelFloatingMainMenu.h"
#include "ui/widgets/UIAnimation.h"

namespace narvelle {
namespace {

constexpr int kWindow = 3;
constexpr float kStep = 0.25f;
constexpr std::array kCircleBundles{"circles_color", "circles_icon"};

// Keeps the order of first appearance. The comparison is exact, so "Cafe" and "cafe" are both
// listed; `LoadAssets` ignores case and loads such a pair once.
void AddOnce(std::vector<std::string>& names, const std::string& name) {
    if (!name.empty() && std::ranges::count(names, name) == 0) names.push_back(name);
}

// Gives null both for a missing text and for one that can't be parsed, so callers have a single
// failure to handle.
UILoadingDialogue::ScriptPtr ReadScript(const std::string& name, const TextAssetPtr& text) {
    try {
        if (text) return std::make_shared<DialogueScript>(*text);
        Log::Error("The script {} is missing", name);
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    }
    return nullptr;
}

// The tree is a shared service that outlives this screen. Its `ScriptSource` captures `this`, so
// it has to go when the screen does.
void ResetTree() {
    DialogueTree& tree = Service<DialogueTree>();
    tree.SpriteDatabase.clear();
    tree.AudioDatabase.clear();
    tree.ScriptSource = nullptr;
}

}  // namespace

void UILoadingDialogue::Init() {
    UILoading::Init();
    HidePanels();
    buttonPlay->SetInteractable(true);
    textButtonPlay->SetText(Localize("UILoadingDialogue_ButtonPlay"));
    buttonPlay->OnClick.Resubscribe(this, &UILoadingDialogue::ButtonPressedPlay);
    buttonShare->OnClick.Resubscribe(this, &UILoadingDialogue::ButtonPressedShare);
    ResetTree();
    // Has to follow `ResetTree`, which clears the source. The lambda finds only scripts that
    // `GetSubChapterData` has stored; another name gives null.
    if (G::GameConfig()->isUsingOnlineDialogue) {
        Service<DialogueTree>().ScriptSource = [this](const std::string& name) { return _scripts[name]; };
    }
    G::Chapter()->OnInitialized.Resubscribe(this, &UILoadingDialogue::OpenWhenReady);
    G::Character()->OnInitialized.Resubscribe(this, &UILoadingDialogue::OpenWhenReady);
    // The managers may have been ready before the subscriptions, in which case no signal would
    // come.
    OpenWhenReady();
}

// The flag is checked beside the state because a window may still be downloading after the state
// has moved on to loading a sub-chapter.
void UILoadingDialogue::OnRemoved() {
    ResetTree();
    // Nobody would be left to halt the queue at a file that keeps failing.
    const bool downloads = isDownloadingDialogueData || _loadingState == LoadingState::downloadInitialData;
    if (DownloadEngine* download = downloads ? G::Download() : nullptr) download->ClearDownload();
}

void UILoadingDialogue::HidePanels() {
    panelLoadingChapter->SetActive(false);
    panelLoadingSubChapter->SetActive(false);
    panelProgress->SetActive(false);
    buttonPlay->SetActive(false);
    textLoading->SetText("");
}

void UILoadingDialogue::SetLoadingText(const std::string& key) { textLoading->SetText(Localize(key)); }

void UILoadingDialogue::OpenWhenReady() {
    // The state leaves `none` in the first line of `Open`, so the two signals and the direct call
    // open the chapter only once.
    if (_loadingState == LoadingState::none && G::Chapter()->Initialized() && G::Character()->Initialized()) Open();
}

void UILoadingDialogue::Open() {
    _loadingState = LoadingState::startLoadingDialogue;
    const Chapter* chapter = dialogue->currentChapter;
    if (!chapter || !chapter->CurrentSubChapter()) {
        Log::Error("No Current Chapter found !!!");
        return dialogue->AbandonChapter();
    }
    textTitle->SetText(
        Format("{} {} {}", Localize("UILoadingDialogue_Chapter"), G::UI()->GetChapterNumber(chapter), chapter->Name()));
    textQuote->SetText(chapter->Quote());
    SetLoadingText("UILoadingDialogue_DownloadingResources");
    After(kStep, [this] { CheckState(); });
}

// Called after the opening delay and whenever a download queue ends. A window that ends before the
// first play leads to loading the current sub-chapter, and one that ends later leads to the next
// window. If it ends while a sub-chapter is being loaded, nothing follows here; `HandOver` asks
// for the next window.
void UILoadingDialogue::CheckState() {
    switch (_loadingState) {
        case LoadingState::startLoadingDialogue: return DownloadInitialData();
        case LoadingState::downloadInitialData: return DownloadDialogueData();
        case LoadingState::downloadDataAsync:
            return _isDialoguePlaying ? DownloadDialogueData() : StartLoadingSubChapter(CurrentPosition());
        default: return;
    }
}

// Counts from 0. A sub-chapter that isn't in the chain gives the chain's length, which
// `StartLoadingSubChapter` would refuse with an exception from `at`.
int UILoadingDialogue::CurrentPosition() const {
    const std::vector<SubChapter*> chain = dialogue->currentChapter->SubChapters();
    return static_cast<int>(std::ranges::find(chain, dialogue->currentChapter->CurrentSubChapter()) - chain.begin());
}

void UILoadingDialogue::DownloadInitialData() {
    _loadingState = LoadingState::downloadInitialData;
    SetLoadingText("UILoadingDialogue_DownloadingInitial");
    // Windows start where the player stands, so the assets of sub-chapters already behind are not
    // downloaded, although the scripts of the whole chapter are.
    _indexSubChapterBegin = CurrentPosition();
    UIAnimation::ActivateAndFadeIn(panelLoadingChapter);
    UIAnimation::ActivateAndFadeIn(panelProgress);
    for (const SubChapter* subChapter : dialogue->currentChapter->SubChapters()) {
        _listFilenameSubChapter.push_back(subChapter->DialogueFile());
    }
    listDownloadFiles = _listFilenameSubChapter;
    listDownloadFiles.push_back(dialogue->currentChapter->PrefabFile());
    listDownloadFiles.insert(listDownloadFiles.end(), kCircleBundles.begin(), kCircleBundles.end());
    StartDownload();
}

void UILoadingDialogue::DownloadDialogueData() {
    // `HandOver` asks for a window after each sub-chapter, also while one is still downloading.
    if (isDownloadingDialogueData) return;
    // With seven scripts and a start at 2, the first window ends at 5 and takes 2, 3 and 4. The
    // next ends at 7 and takes 5 and 6. Then begin and end are both 7 and the downloads are
    // complete.
    _indexSubChapterEnd = std::min(_indexSubChapterBegin + kWindow, static_cast<int>(_listFilenameSubChapter.size()));
    if (_indexSubChapterBegin >= _indexSubChapterEnd) {
        _loadingState = LoadingState::downloadCompleted;
        return;
    }
    _loadingState = LoadingState::downloadDataAsync;
    // Set before the scan, because the scripts arrive through callbacks and a second request could
    // come in between.
    isDownloadingDialogueData = true;
    SetLoadingText("UILoadingDialogue_DownloadingStory");
    listDownloadFiles.clear();
    ScanWindow();
}

/// A broken script is passed over here, so that the sub-chapters before it can still be played.
void UILoadingDialogue::ScanWindow() {
    GetSubChapterData(_listFilenameSubChapter[_indexSubChapterBegin], [this](ScriptPtr script) {
        ListAssetsOf(script);
        // Each script is fetched from the callback of the one before. After the last, begin equals
        // end, which is where the next window starts.
        ++_indexSubChapterBegin == _indexSubChapterEnd ? StartDownload() : ScanWindow();
    });
}

// Characters are left out, since they are looked up in the character manager and not downloaded by
// name.
void UILoadingDialogue::ListAssetsOf(const ScriptPtr& script) {
    if (!script) return;
    const DialogueData data = LoadingSubChapterData(*script);
    for (const std::string& name : data[sprite]) AddOnce(listDownloadFiles, name);
    for (const std::string& name : data[audio]) AddOnce(listDownloadFiles, name);
}

void UILoadingDialogue::GetLocalDialogueData() {
    for (const std::string& name : _listFilenameSubChapter) {
        ListAssetsOf(ReadScript(name, Resources::Get<TextAsset>("Dialogues/" + name)));
    }
    _loadingState = LoadingState::downloadDataAsync;
    SetLoadingText("UILoadingDialogue_DownloadingStory");
    StartDownload();
}

// The callback runs on failure too, with a null script. The text is stored first, so that the
// tree's `ScriptSource` can find it as soon as the caller goes on.
void UILoadingDialogue::GetSubChapterData(const std::string& name, std::function<void(ScriptPtr)> callback) {
    const auto read = Guard([this, name, callback](TextAssetPtr text) {
        _scripts[name] = text;
        callback(ReadScript(name, text));
    });
    G::AssetBundle()->FetchText(name, read, [read] { read(nullptr); });
}

// Collects by kind the names that a script needs, each once. It serves both the download list and
// the loading, so a new way of naming an asset in a script has to be added here to reach either.
UILoadingDialogue::DialogueData UILoadingDialogue::LoadingSubChapterData(const DialogueScript& script) {
    DialogueData data;
    for (const DialogueScript::ActionNode& action : script.Actions()) {
        // Matches part of the method's name, so the reset and split variants count as well; the
        // picture is their first argument.
        if (Strings::Contains(action.Method, "ChangeBackground") && !action.Arguments.empty())
            AddOnce(data[sprite], action.Arguments[0]);
    }
    for (const DialogueScript::Node& node : script.Nodes()) {
        AddOnce(data[sprite], node.Sprite);
        // The narrator is a tag without a character, and looking it up would only log an error.
        if (node.Tag != kNarratorTag) AddOnce(data[character], node.Tag);
        for (const DialogueScript::Comment& comment : node.Comments) {
            AddOnce(data[sprite], comment.Sprite);
            AddOnce(data[audio], comment.Audio);
        }
        if (const auto background = node.Variables.find("background"); background != node.Variables.end()) {
            AddOnce(data[sprite], background->second);
        }
    }
    return data;
}

void UILoadingDialogue::OnDownloadCompleted(DownloadObject* downloadObject) {
    // Failed files are left out of the count.
    if (!downloadObject->Failed) ++numFileDownloaded;
}

void UILoadingDialogue::OnAllDownloadCompleted() {
    // Cleared before `CheckState`, because `DownloadDialogueData` returns at once while it is set.
    isDownloadingDialogueData = false;
    CheckState();
}

void UILoadingDialogue::OnDownloadError(const std::string& message) {
    OfferRetry(message, Localize("UILoadingDialogue_OnDownloadError_Yes"));
}

void UILoadingDialogue::ShowLoadingSubChapter() {
    // Loading starts only when the panel has faded in, so it covers the change of sub-chapter.
    UIAnimation::ActivateAndFadeIn(panelLoadingSubChapter, kStep,
                                   [this] { StartLoadingSubChapter(CurrentPosition()); });
}

void UILoadingDialogue::CheckSubChapterDataReady() {
    // Before the first play, `CheckState` starts the loading itself.
    if (_isDialoguePlaying) ShowLoadingSubChapter();
}

void UILoadingDialogue::StartLoadingSubChapter(int position) {
    // The ID counts from 1, the position from 0: the first sub-chapter has position 0 and ID 1.
    G::UI()->currentSubChapterID = position + 1;
    // Not from the list of names: a bonus sub-chapter may have joined the chain since that was made.
    GetSubChapterData(dialogue->currentChapter->SubChapters().at(position)->DialogueFile(), [this](ScriptPtr script) {
        // Unlike in `ScanWindow`, the script is needed now, so a broken one ends the chapter.
        if (!script) return dialogue->AbandonChapter();
        StartRoutine(LoadSubChapter(script));
    });
}

// Loads the assets one after another and skips names already in the database, so later
// sub-chapters reuse what earlier ones loaded. A missing asset is logged and passed over.
// `database` is written to after each wait and has to outlive the routine.
template <class T>
Routine UILoadingDialogue::LoadAssets(std::vector<std::string> names, std::vector<std::shared_ptr<T>>* database) {
    for (const std::string& name : names) {
        const auto bearsName = [&](const auto& asset) { return Strings::EqualsIgnoreCase(asset->Name(), name); };
        if (std::ranges::any_of(*database, bearsName)) continue;
        // An empty optional means that the fetch is still open, and one that holds a null pointer
        // means that it failed; with a plain pointer the wait for a missing asset would never end.
        // It is shared because a callback may answer after the routine is gone.
        const auto arrived = std::make_shared<std::optional<std::shared_ptr<T>>>();
        G::AssetBundle()->FetchAsset<T>(
            name, [arrived](std::shared_ptr<T> asset) { *arrived = asset; }, [arrived] { arrived->emplace(); });
        while (!*arrived) co_await NextFrame();
        if (**arrived) {
            database->push_back(**arrived);
        } else {
            Log::Warning("The script's asset {} is missing", name);
        }
    }
}

Routine UILoadingDialogue::LoadSubChapter(ScriptPtr script) {
    _loadingState = LoadingState::loadingDialogue;
    SetLoadingText("UILoadingDialogue_LoadingStory");
    const DialogueData data = LoadingSubChapterData(*script);
    for (const std::string& name : data[character]) {
        // An unknown name costs only a log entry, and the sub-chapter still loads.
        if (Character* speaker = G::Character()->GetCharacterByFirstName(name)) {
            dialogue->currentChapter->AddCharacter(speaker);
        } else {
            Log::Error("Character for name {} is not available", name);
        }
    }
    co_await LoadAssets(data[sprite], &Service<DialogueTree>().SpriteDatabase);
    co_await LoadAssets(data[audio], &Service<DialogueTree>().AudioDatabase);
    for (const char* bundle : kCircleBundles) G::AssetBundle()->LoadAssetBundle(BundleGroup::kDialogue, bundle);
    OnDialogueDataFinish();
}

void UILoadingDialogue::OnDialogueDataFinish() {
    // Only the first sub-chapter waits for the button; later ones press it themselves.
    if (_isDialoguePlaying) return ButtonPressedPlay();
    SetLoadingText("UILoadingDialogue_LoadingCompleted");
    buttonPlay->SetActive(true);
    panelProgress->SetActive(false);
}

void UILoadingDialogue::ButtonPressedPlay() {
    float fade = kStep;
    // `exchange` gives the old value, so the first press fades out the whole screen, and later
    // calls only the sub-chapter panel.
    if (std::exchange(_isDialoguePlaying, true)) {
        UIAnimation::FadeOutAndDeactivate(panelLoadingSubChapter, fade);
    } else {
        fade = UIAnimation::DURATION_FADE;
        UIAnimation::FadeOutAndDeactivate(canvasGroup, fade, [this] { HidePanels(); });
    }
    // Another press during the fade would hand over twice.
    buttonPlay->SetInteractable(false);
    buttonShare->SetActive(false);
    // Not from the fade's callback: a fade that a later one stops never calls back.
    After(fade + kStep, [this] { HandOver(); });
}

void UILoadingDialogue::HandOver() {
    dialogue->StartSubChapter();
    if (UIPanelFloatingMainMenu* menu = G::Popup()->floatingMainMenu) menu->OnChangeState(StateMenu::playDialogue);
    // Comes last, so the next window is downloaded while the story plays. It does nothing if a
    // window is still under way, and marks the downloads complete if none is left.
    DownloadDialogueData();
}

void UILoadingDialogue::ButtonPressedShare() { G::ThirdParty()->ShareSocial()->ShareScreenshotWithText("Narvelle!"); }

REFLECT(UILoadingDialogue, UILoading) {
    FIELDS(dialogue, textTitle, textQuote, textButtonPlay, buttonPlay, buttonShare);
    FIELDS(canvasGroup, panelLoadingChapter, panelLoadingSubChapter, panelProgress);
}

}  // namespace narvelle
