#pragma once

#include "platform/scene/Template.h"
#include "platform/widgets/Label.h"
#include "ui/framework/UIPopup.h"

namespace narvelle {

class News;

/// Tells the player on the start-up screen how long a maintenance will last. It shows and hides itself.
class UIPanelInitialMaintenanceNews : public UIPopup {
public:
    void OnCreate() override;
    /// Reloads the news, and so shows only if a maintenance is running.
    void Show() override;

private:
    friend Reflection<UIPanelInitialMaintenanceNews>;

    void onNewsReloaded();
    void Render();
    void createContent(const std::string& text);
    void AddText(const std::string& text);
    void BlinkingIndicator(Image* light);

    std::vector<Handle<Image>> indicators;
    Handle<Label> _title;
    Handle<SceneObject> _content;
    Handle<Image> _verticalBar;
    Handle<SceneObject> _handleBarGO;
    Handle<Label> _timer;
    Handle<Label> _timerInfo;
    TemplatePtr _textTemplate;
    const News* _news = nullptr;
    RoutineHandle _countdown;
};

}  // namespace narvelle
