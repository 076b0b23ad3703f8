#pragma once

#include "platform/scene/Component.h"

namespace narvelle {

/// An authoring aid on a picture's root.
class HiddenObjectContainer : public Component {
public:
    /// Writes the names of the picture's hidden objects to a file named after it, in the platform's data folder.
    void checkChild();
};

}  // namespace narvelle
