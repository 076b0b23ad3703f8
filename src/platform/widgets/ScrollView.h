#pragma once

#include "platform/widgets/Scrollbar.h"

namespace narvelle {

/// Moves its content inside the content's parent, which clips it. Content that is smaller stands as its pivot says.
class ScrollView : public Component, public PointerHandler {
public:
    Handle<SceneObject> content;
    /// Hidden while there is nothing to scroll.
    Handle<Scrollbar> scrollbar;
    /// Raised with the normalised position in each frame in which that changed.
    Event<Vec2> OnValueChanged;

    bool Horizontal() const { return _scrolls[0]; }
    void SetHorizontal(bool scrolls) { _scrolls[0] = scrolls; }
    bool Vertical() const { return _scrolls[1]; }
    void SetVertical(bool scrolls) { _scrolls[1] = scrolls; }
    /// Whether the content glides on after a drag.
    bool Inertia() const { return _inertia; }
    void SetInertia(bool inertia) { _inertia = inertia; }

    /// 0 at the left end and 1 at the right.
    float HorizontalNormalizedPosition() const { return Position(0); }
    void SetHorizontalNormalizedPosition(float position) { SetPosition(0, position); }
    /// 1 at the top and 0 at the bottom.
    float VerticalNormalizedPosition() const { return Position(1); }
    void SetVerticalNormalizedPosition(float position) { SetPosition(1, position); }
    /// Scrolls no further than it takes to show an object of the content.
    void ScrollIntoView(ObjectArg item);
    bool IsDragging() const { return _dragging; }
    void StopMovement() { _velocity = {}; }

    void OnCreate() override;
    void OnLateFrame() override;
    void OnHide() override;
    bool AcceptsDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

private:
    Rect View() const { return content->Parent()->LocalRect(); }
    /// In the view's space.
    Rect ContentRect() const { return content->LocalTransform().Bounds(content->LocalRect()); }
    float Excess(int axis) const { return ContentRect().Size[axis] - View().Size[axis]; }
    float Position(int axis) const;
    void SetPosition(int axis, float position);
    /// Moves the content on the axes that scroll, as far as its ends allow.
    void MoveContent(Vec2 distance);
    void Glide(float seconds);

    bool _scrolls[2] = {false, true};
    bool _inertia = true;
    bool _dragging = false;
    Vec2 _draggedThisFrame;
    Vec2 _velocity;
    Vec2 _reported{0, 1};
};

}  // namespace narvelle
