#pragma once

#include "core/G.h"
#include "core/SingletonBehaviour.h"
#include "devtools/DraggableBtn.h"
#include "platform/scene/Template.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Label.h"

namespace narvelle {

/// The developer's overlay above every screen: a floating button, and behind it a list of test buttons.
class DebugConsole : public SingletonPrefab<DebugConsole> {
public:
    /// From now on `ConsoleButtons` reaches whichever console there is, and makes one if need be.
    static void ListenToScreens();

    void OnCreate() override;
    void OnBegin() override;

    void EnableDebugging(bool enable) { SetActive(enable); }
    void AddButton(const std::string& btnLabel, Action callback);
    /// Removes the first button with that caption, if there is one.
    void DeleteButton(const std::string& btnLabel);
    void Show();
    void Hide();
    /// The next request makes a fresh console, without the buttons added so far.
    void Destroy() { Object()->Destroy(); }
    void OnClickInvisibilityButton() { debuggerBtn->SetActive(!debuggerBtn->ActiveSelf()); }

    /// In list order.
    std::vector<std::string> Captions() const;

private:
    friend Reflection<DebugConsole>;

    Handle<DraggableBtn> debuggerBtn;
    Handle<Button> invisibilityBtn;
    Handle<SceneObject> container;
    Handle<CanvasGroup> layerOpacity;
    TemplatePtr prefabButton;
    Handle<Label> textAppVersion;
    Handle<Label> textStory;
};

}  // namespace narvelle
