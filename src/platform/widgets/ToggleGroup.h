#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace narvelle {

class Toggle;

/// Switches its other toggles off when one goes on.
class ToggleGroup : public Component {
public:
    /// Whether a tap may switch off the one that is on.
    bool AllowSwitchOff = false;

    /// The toggle that is on, or null.
    Toggle* ActiveToggle() const;

private:
    friend class Toggle;

    std::vector<Handle<Toggle>> _toggles;
};

}  // namespace narvelle
