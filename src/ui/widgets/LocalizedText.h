#pragma once

#include "platform/scene/Component.h"

namespace narvelle {

/// Fills the label on its object from a localisation key, for a caption that no code sets.
class LocalizedText : public Component {
public:
    void OnShow() override;

    std::string key;  ///< empty leaves the label alone
};

}  // namespace narvelle
