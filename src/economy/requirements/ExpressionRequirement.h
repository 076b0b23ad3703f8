#pragma once

#include "core/Invoker.h"
#include "economy/requirements/Requirement.h"

namespace narvelle {

enum class ComparerType { LowerOrEqual, BiggerOrEqual, NotEqual, Lower, Bigger, Equal };
BOOST_DESCRIBE_ENUM(ComparerType, LowerOrEqual, BiggerOrEqual, NotEqual, Lower, Bigger, Equal)

/// Compares the value of a content expression with a target, as in "Player.Level >= 5".
class ExpressionRequirement : public Requirement {
public:
    /// The value is the target: a number, "true" or "false".
    explicit ExpressionRequirement(const std::string& value);

    narvelle::ComparerType ComparerType = narvelle::ComparerType::BiggerOrEqual;
    std::string Expression;

    /// Not met when the expression has no numeric value.
    bool MeetRequirement() const override;
    std::string ToString() const override;

private:
    std::optional<double> Evaluate() const;

    mutable bool _isEvaluating = false;
    mutable Invoker::Memo _memo;
};

}  // namespace narvelle
