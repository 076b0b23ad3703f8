#pragma once

#include "platform/base/Handle.h"
#include "platform/input/PointerHandler.h"

namespace narvelle {

/// Follows the primary pointer and tells the handlers under it.
class PointerRouter {
public:
    /// The topmost object that takes a press at this world point, or null.
    static SceneObject* HitAt(Vec2 point);
    /// The nearest object from this one upwards that has a `PointerHandler`, or null.
    static SceneObject* HandlerOf(SceneObject* hit);

    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    /// Ends the press without a click.
    void Cancel();
    void Wheel(Vec2 position, Vec2 notches);

private:
    using Method = void (PointerHandler::*)(const PointerEvent&);

    /// Whether any of the object's handlers overrides the method. `direction` is given for the start of a drag.
    bool Send(SceneObject* object, Method method, Vec2 delta = {}, const Vec2* direction = nullptr);
    void SetOver(SceneObject* object);
    void BeginDrag();

    Vec2 _position;
    Vec2 _pressPosition;
    bool _mayDrag = false;
    Handle<SceneObject> _target;
    Handle<SceneObject> _over;
    Handle<SceneObject> _pressed;
    Handle<SceneObject> _dragged;
};

}  // namespace narvelle
