#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/records/EconomyRecords.h"
#include "platform/base/Event.h"

namespace narvelle {

/// Carries the previous and the new value.
using RequirementEvent = Event<double, double>;

/// A condition on the game's state. `RequirementFactory` makes the kinds; this base is never met.
class Requirement : public Owner {
public:
    Requirement(RequirementType type, std::string value) : _type(type), _rawValue(std::move(value)) {}

    /// Raised at every evaluation, before the value is stored.
    RequirementEvent OnCurrentValueChanged;

    RequirementType Type() const { return _type; }
    void SetType(RequirementType type) { _type = type; }
    const std::string& RawValue() const { return _rawValue; }
    void SetRawValue(std::string value) { _rawValue = std::move(value); }
    /// The value at the last evaluation.
    double CurrentValue() const { return _currentValue; }
    double TargetValue() const { return _targetValue; }
    void SetTargetValue(double value) { _targetValue = value; }

    virtual bool MeetRequirement() const { return false; }
    /// Evaluates the requirement.
    virtual std::string ToString() const;

protected:
    void SetCurrentValue(double value) const;

private:
    RequirementType _type;
    std::string _rawValue;
    mutable double _currentValue = 0;
    double _targetValue = 0;
};

using RequirementList = std::vector<std::unique_ptr<Requirement>>;

/// A missing requirement is never met.
bool IsMet(const Requirement* requirement);
/// The requirement's last value as a whole number, for progress displays; 0 without a requirement.
int ProgressOf(const Requirement* requirement);

}  // namespace narvelle
