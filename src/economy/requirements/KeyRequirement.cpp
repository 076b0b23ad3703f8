/*
 * Compares the player's present number of keys with a target parsed once, at construction.
 */
#include "economy/requirements/KeyRequirement.h"

#include <limits>

#include "economy/PlayerManager.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

KeyRequirement::KeyRequirement(const std::string& value) : Requirement(RequirementType::Key, value) {
    // Infinity stands in for an unreadable value, since no finite number of keys reaches it; 0
    // would be met at once.
    SetTargetValue(ParseNumber(value).value_or(std::numeric_limits<double>::infinity()));
}

bool KeyRequirement::MeetRequirement() const {
    SetCurrentValue(G::Player()->Key());
    return CurrentValue() >= TargetValue();
}

REFLECT(KeyRequirement, Requirement) {}

}  // namespace narvelle
