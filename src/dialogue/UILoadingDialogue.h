#pragma once

#include "platform/dialogue_tree/DialogueScript.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "ui/loading/UILoading.h"

namespace narvelle {

class UIDialogue;

/// The loading screen of a chapter. It downloads what the scripts name, a few sub-chapters ahead of play, and prepares
/// each sub-chapter for the player. The first waits for the Play button; later ones start by themselves.
class UILoadingDialogue : public UILoading {
public:
    enum class LoadingState {
        none,
        startLoadingDialogue,
        gameDB,
        downloadInitialData,
        downloadDataAsync,
        downloadCompleted,
        loadingDialogue,
    };
    enum IndexDialogueData { character, sprite, audio };
    /// The names in a script, by `IndexDialogueData`.
    using DialogueData = std::array<std::vector<std::string>, 3>;
    using ScriptPtr = std::shared_ptr<const DialogueScript>;

    void Init() override;
    void OnRemoved() override;
    void ShowLoadingSubChapter();
    void CheckSubChapterDataReady();
    void ShowLoadingScreen() {}
    void ButtonPressedPlay();
    void ButtonPressedShare();
    bool IsDialoguePlaying() const { return _isDialoguePlaying; }
    LoadingState State() const { return _loadingState; }

    /// Calls back with null for a script that is missing or malformed.
    void GetSubChapterData(const std::string& name, std::function<void(ScriptPtr)> callback);
    static DialogueData LoadingSubChapterData(const DialogueScript& script);
    /// Downloads what the chapter's built-in scripts name.
    void GetLocalDialogueData();

private:
    friend Reflection<UILoadingDialogue>;

    void OnDownloadCompleted(DownloadObject* downloadObject) override;
    void OnAllDownloadCompleted() override;
    void OnDownloadError(const std::string& message) override;

    void OpenWhenReady();
    void Open();
    void CheckState();
    void DownloadInitialData();
    void DownloadDialogueData();
    void ScanWindow();
    void ListAssetsOf(const ScriptPtr& script);
    /// The position of the chapter's current sub-chapter.
    int CurrentPosition() const;
    void StartLoadingSubChapter(int position);
    Routine LoadSubChapter(ScriptPtr script);
    template <class T>
    Routine LoadAssets(std::vector<std::string> names, std::vector<std::shared_ptr<T>>* database);
    void OnDialogueDataFinish();
    void HidePanels();
    void HandOver();
    void SetLoadingText(const std::string& key);

    Handle<UIDialogue> dialogue;
    Handle<Label> textTitle;
    Handle<Label> textQuote;
    Handle<Label> textButtonPlay;
    Handle<Button> buttonPlay;
    Handle<Button> buttonShare;
    Handle<CanvasGroup> canvasGroup;  ///< all but the sub-chapter panel
    Handle<CanvasGroup> panelLoadingChapter;
    Handle<CanvasGroup> panelLoadingSubChapter;
    Handle<CanvasGroup> panelProgress;

    bool isDownloadingDialogueData = false;
    LoadingState _loadingState = LoadingState::none;
    bool _isDialoguePlaying = false;
    int _indexSubChapterBegin = 0;  ///< the look-ahead window runs from here up to, but not including, its end
    int _indexSubChapterEnd = 0;
    std::vector<std::string> _listFilenameSubChapter;
    std::map<std::string, TextAssetPtr> _scripts;  ///< those fetched so far, for the dialogue tree
};

}  // namespace narvelle
