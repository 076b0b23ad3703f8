#pragma once

#include "platform/scene/Component.h"

namespace narvelle {

/// Marks a panel's text box.
class UIDialogueBox : public Component {};

}  // namespace narvelle
