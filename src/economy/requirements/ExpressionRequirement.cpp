/*
 * Evaluates a content expression, turns the result into a number and compares it with the target.
 * Evaluation can come out empty, in which case the requirement is not met and the last current
 * value stays. The memo and the flag against re-entry are mutable, because checking a requirement
 * is a const operation.
 */
#include "economy/requirements/ExpressionRequirement.h"

#include "core/Invoker.h"
#include "platform/base/Log.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {
namespace {

// Flags count as 1 or 0 and enum members as their number; text counts only if it parses. An empty
// value gives no number.
std::optional<double> ToNumber(const Value& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<double>(*whole);
    if (const auto* number = std::get_if<double>(&value)) return *number;
    if (const auto* member = std::get_if<EnumValue>(&value)) return static_cast<double>(member->Number);
    if (const auto* text = std::get_if<std::string>(&value)) return ParseNumber(*text);
    return std::nullopt;
}

}  // namespace

ExpressionRequirement::ExpressionRequirement(const std::string& value)
    : Requirement(RequirementType::Expression, value) {
    // Flags are tried first: "true" becomes 1 and "12" becomes 12. Text that is neither becomes 0.
    const auto flag = ParseBool(value);
    SetTargetValue(flag ? *flag : ParseNumber(value).value_or(0));
}

std::optional<double> ExpressionRequirement::Evaluate() const {
    // Content can write an expression that leads back to its own requirement.
    if (std::exchange(_isEvaluating, true)) return std::nullopt;
    const Value value = Invoker::Invoke(Expression, _memo);
    // Cleared by the outer call only. A nested call has returned before this point and leaves the
    // flag set for the evaluation still under way.
    _isEvaluating = false;

    const auto number = ToNumber(value);
    // An empty value passes without a message. The flag in the memo limits the error to one for
    // each requirement, however often it is checked.
    if (!number && !std::holds_alternative<std::monostate>(value) && !std::exchange(_memo.IsReported, true)) {
        Log::Error("The value of '{}' is no number", Log::Excerpt(Expression));
    }
    return number;
}

bool ExpressionRequirement::MeetRequirement() const {
    const auto value = Evaluate();
    if (!value) return false;
    // Stored before the comparison, so listeners hear of the value whether or not the requirement
    // is met.
    SetCurrentValue(*value);
    switch (ComparerType) {
        using enum narvelle::ComparerType;
        case LowerOrEqual: return *value <= TargetValue();
        case NotEqual: return *value != TargetValue();
        case Lower: return *value < TargetValue();
        case Bigger: return *value > TargetValue();
        case Equal: return *value == TargetValue();
        // Covers BiggerOrEqual: for "Player.Level >= 5" a value of 5 is enough.
        default: return *value >= TargetValue();
    }
}

std::string ExpressionRequirement::ToString() const {
    return Format("{}, ComparerType : {}, Expression : {}", Requirement::ToString(), ComparerType, Expression);
}

REFLECT(ExpressionRequirement, Requirement) { FIELDS(ComparerType, Expression); }

}  // namespace narvelle
