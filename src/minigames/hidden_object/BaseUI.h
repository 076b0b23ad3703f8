#pragma once

#include "platform/scene/SceneObject.h"

namespace narvelle {

enum class AnchorVertical { Bottom, Middle, Top, Stretch };
enum class AnchorHorizontal { Left, Center, Right, Stretch };

/// The base of the hidden-object game's pieces.
class BaseUI : public Component {
public:
    virtual void Show(bool show) { SetActive(show); }

    Vec2 GetPosition() const { return Object()->AnchoredPosition(); }
    void SetPosition(Vec2 position) { Object()->SetAnchoredPosition(position); }
    void SetPosition(AnchorVertical vertical, AnchorHorizontal horizontal, Vec2 position);
    /// Sets the pivot too.
    void SetAnchor(AnchorVertical vertical, AnchorHorizontal horizontal);
};

}  // namespace narvelle
