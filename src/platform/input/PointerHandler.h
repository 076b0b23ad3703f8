#pragma once

#include "platform/base/Geometry.h"

namespace narvelle {

class SceneObject;

struct PointerEvent {
    /// In world units.
    Vec2 Position;
    /// The movement since the last event; for the wheel, its notches, up and right being positive.
    Vec2 Delta;
    /// The object that the press hit, which may lie below the handler's. Null once it is gone.
    SceneObject* Target = nullptr;
};

/// A component takes pointer events by deriving from this too. A press goes to the handlers of the nearest object, from
/// the one that was hit upwards, that has any. A drag goes on up to the first that overrides `OnBeginDrag` or `OnDrag`,
/// and the wheel to the first that overrides `OnWheel`. An object with a handler and no graphic is hit on its
/// rectangle.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when a drag that another object takes ends the press.
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    /// After `OnPointerUp`, when the press ended over the same object and did not become a drag.
    virtual void OnPointerClick(const PointerEvent&) {}

    /// Lets a handler leave a drag that sets out in this direction to those above it.
    virtual bool AcceptsDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) { _ignored = true; }
    virtual void OnDrag(const PointerEvent&) { _ignored = true; }
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(const PointerEvent&) { _ignored = true; }

protected:
    ~PointerHandler() = default;

private:
    friend class PointerRouter;

    /// Tells the router that the method which it just called is not overridden.
    bool _ignored = false;
};

}  // namespace narvelle
