#pragma once

#include "platform/base/Color.h"
#include "platform/scene/SceneObject.h"

namespace narvelle {

class Painter;

/// The base of the components that draw.
class Graphic : public Fadeable {
public:
    narvelle::Color Color() const { return _color; }
    void SetColor(narvelle::Color color) { Change(_color, color); }
    float Alpha() const override { return _color.A; }
    void SetAlpha(float alpha) override { SetColor(_color.WithAlpha(alpha)); }
    /// Whether its rectangle takes the pointer.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool isTarget) { _raycastTarget = isTarget; }
    /// Off, it is neither drawn nor hit; the object's children still are.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { Change(_enabled, enabled); }

    /// Draws in the object's own space.
    virtual void Draw(Painter& painter) const = 0;

protected:
    void Redraw() const;

    /// Sets a field that shows, and tells whether that changed it.
    template <class T>
    bool Change(T& field, std::type_identity_t<T> value) {
        if (field == value) return false;
        field = std::move(value);
        Redraw();
        return true;
    }

private:
    narvelle::Color _color;
    bool _raycastTarget = true;
    bool _enabled = true;
};

}  // namespace narvelle
