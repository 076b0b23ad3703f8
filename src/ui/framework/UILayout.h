#pragma once

#include "platform/scene/Component.h"

namespace narvelle {

/// The base of the home scene's panels. While active it follows the screen manager's calls for a refresh.
class UILayout : public Component {
public:
    void OnShow() override;
    void OnHide() override;

    virtual void Show();
    virtual void Hide() { isAnimating = true; }
    virtual void UpdateUI() {}
    virtual void UpdateLocalization() {}

    bool isAnimating = false;
};

}  // namespace narvelle
