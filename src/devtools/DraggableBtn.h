#pragma once

#include "platform/input/PointerHandler.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace narvelle {

/// A floating button that follows the finger and then slides to the nearest edge. It counts in screen pixels.
class DraggableBtn : public Component, public PointerHandler {
public:
    void OnBegin() override { CheckSnapping(); }
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void SetClickCallback(Action callback) { clickCallback = std::move(callback); }
    void CheckSnapping();
    static bool TestValidClick(Vec2 startPos, Vec2 newPos);

private:
    Vec2 ScreenPosition() const;
    void Follow(Vec2 worldPointer);

    bool isPressed = false;
    Vec2 delta;  ///< from the pointer to the button
    Vec2 startPos;
    Action clickCallback;
    Tween _slide;
};

}  // namespace narvelle
