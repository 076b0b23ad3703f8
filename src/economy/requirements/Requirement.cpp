/*
 * Holds what all requirements share: the last value with its change event, the text form, and
 * helpers that accept null.
 */
#include "economy/requirements/Requirement.h"

#include "platform/reflect/Reflect.h"

namespace narvelle {

void Requirement::SetCurrentValue(double value) const {
    OnCurrentValueChanged.Raise(_currentValue, value);
    _currentValue = value;
}

std::string Requirement::ToString() const {
    // Evaluated in a statement of its own, so that the current value printed below is the fresh
    // one.
    const bool met = MeetRequirement();
    return Format("Requirement [{}] = Type : {}, Current : {}, TargetValue : {}", met, _type, _currentValue,
                  _targetValue);
}

bool IsMet(const Requirement* requirement) { return requirement && requirement->MeetRequirement(); }

int ProgressOf(const Requirement* requirement) {
    // Reads the stored value without evaluating. Halves go to the even neighbour: 2.5 gives 2 and
    // 3.5 gives 4.
    return requirement ? ToInt(RoundHalfEven(requirement->CurrentValue())) : 0;
}

REFLECT(Requirement) {
    PROPERTIES(Type, RawValue, CurrentValue, TargetValue);
    METHODS(MeetRequirement);
}

}  // namespace narvelle
