/*
 * Runs the developer console: an overlay whose list of test buttons can be changed by requests
 * from elsewhere. ListenToScreens connects the shared ConsoleButtons events to whichever console
 * exists when a request arrives, and AddButton and DeleteButton then change the children of
 * container. Those children are the only record of the list, so a button is known by its object
 * name alone.
 */
#include "devtools/DebugConsole.h"

#include "core/Accessor.h"
#include "core/ConsoleButtons.h"
#include "devtools/DebugButtonItem.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Application.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UIAnimation.h"

namespace narvelle {

G_ACCESSOR(DebugConsole, DebugConsole);

void DebugConsole::ListenToScreens() {
    ConsoleButtons& requests = ConsoleButtons::Current();
    // The handler asks for the console at each request instead of capturing one, since Destroy can
    // end the console that was there when it subscribed.
    requests.OnAdd.Resubscribe(&requests, [](const std::string& caption, const Action& action) {
        if (DebugConsole* console = Instance()) console->AddButton(caption, action);
    });
    requests.OnDelete.Resubscribe(&requests, [](const std::string& caption) {
        if (DebugConsole* console = Instance()) console->DeleteButton(caption);
    });
}

void DebugConsole::OnCreate() {
    AddButton("destroy", [this] { Destroy(); });
}

void DebugConsole::OnBegin() {
    textAppVersion->SetText("Game version : " + Application::Version());
    debuggerBtn->SetClickCallback([this] { Show(); });
    invisibilityBtn->OnClick.Subscribe(this, &DebugConsole::OnClickInvisibilityButton);
}

void DebugConsole::AddButton(const std::string& btnLabel, Action callback) {
    auto* item = prefabButton->Instantiate<DebugButtonItem>(container);
    item->SetBtn(btnLabel, std::move(callback));
    // DeleteButton and Captions read this name, so it has to equal the caption. Equal captions are
    // not refused.
    item->Object()->SetName(btnLabel);
}

void DebugConsole::DeleteButton(const std::string& btnLabel) {
    const auto found = std::ranges::find(container->Children(), btnLabel, &SceneObject::Name);
    if (found == container->Children().end()) return;
    // It lives to the end of the frame, and must not be found again until then.
    SceneObject* button = *found;
    // The pointer was copied out of found beforehand, because changing the parent alters the list
    // that found points into.
    button->SetActive(false);
    button->SetParent(Object());
    button->Destroy();
}

// The IDs are read at each opening, so the label does not follow changes made while the console
// stays open.
void DebugConsole::Show() {
    const UIManager* ui = G::UI();
    textStory->SetText(Format("ID Story : {} Episode : {} Chapter : {} SubChapter : {}", ui->currentStoryID,
                              ui->currentEpisodeID, ui->currentChapterID, ui->currentSubChapterID));
    UIAnimation::ActivateAndFadeIn(layerOpacity);
}

void DebugConsole::Hide() { UIAnimation::FadeOutAndDeactivate(layerOpacity); }

std::vector<std::string> DebugConsole::Captions() const {
    std::vector<std::string> captions;
    for (const SceneObject* button : container->Children()) captions.push_back(button->Name());
    return captions;
}

REFLECT(DebugConsole) {
    FIELDS(debuggerBtn, invisibilityBtn, container, layerOpacity, prefabButton, textAppVersion, textStory);
    METHODS(Show, Hide);
}

}  // namespace narvelle
