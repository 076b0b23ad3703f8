#pragma once

#include "platform/widgets/Selectable.h"

namespace narvelle {

/// Raises `OnClick` when a press ends over it.
class Button : public Selectable {
public:
    Event<> OnClick;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace narvelle
