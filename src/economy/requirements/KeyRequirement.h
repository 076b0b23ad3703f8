#pragma once

#include "economy/requirements/Requirement.h"

namespace narvelle {

/// Met while the player holds at least that many keys; never, when the value is no number.
class KeyRequirement : public Requirement {
public:
    explicit KeyRequirement(const std::string& value);

    bool MeetRequirement() const override;
};

}  // namespace narvelle
