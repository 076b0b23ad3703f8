#pragma once

#include "platform/scene/Component.h"

namespace narvelle {

/// The prologue, which the news can open at any time.
class UIPrologueScene : public Component {
public:
    /// Leads into the current chapter if that is open to the player, and back to the menus otherwise.
    void UI_Exit();
};

}  // namespace narvelle
