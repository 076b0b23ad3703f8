#pragma once

#include "platform/input/PointerHandler.h"
#include "platform/scene/Component.h"

namespace narvelle {

/// Reports when the finger takes hold of the slider on its object and when it lets go.
class SliderPointerHandler : public Component, public PointerHandler {
public:
    bool Touched() const { return _touched; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Event<bool> OnTouched;

private:
    bool _touched = false;
};

}  // namespace narvelle
