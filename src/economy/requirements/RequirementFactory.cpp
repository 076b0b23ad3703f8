/*
 * Turns content rows and trigger texts into requirement objects. A trigger is split at its
 * comparison operator into an expression and a whole-number target; if that fails the result is
 * null. The functions that know the row report the failure, and the template path also puts a
 * requirement that is never met in its place.
 */
#include "economy/requirements/RequirementFactory.h"

#include "content/ContentErrors.h"
#include "content/GameDBEngine.h"
#include "core/CDebug.h"
#include "core/G.h"
#include "economy/TemplateRows.h"
#include "economy/requirements/KeyRequirement.h"
#include "platform/base/Strings.h"

namespace narvelle {
namespace {

/// In the order of the search, which has to find "<=" before "<" and "=".
constexpr std::pair<std::string_view, ComparerType> kOperators[] = {
    {"<=", ComparerType::LowerOrEqual}, {">=", ComparerType::BiggerOrEqual}, {"!=", ComparerType::NotEqual},
    {"<", ComparerType::Lower},         {">", ComparerType::Bigger},         {"=", ComparerType::Equal}};

// Accepts a flag or a whole number, so "true" gives the target 1.
std::optional<int> ParseTarget(std::string_view text) {
    if (const auto flag = ParseBool(text)) return *flag;
    return Parse<int>(text);
}

}  // namespace

std::unique_ptr<Requirement> RequirementFactory::CreateRequirement(RequirementType type, const std::string& value) {
    switch (type) {
        case RequirementType::Key: return std::make_unique<KeyRequirement>(value);
        case RequirementType::Expression: return CreateExpressionRequirement(value);
        // Other types get the plain base, whose check is never met.
        default: return std::make_unique<Requirement>(type, value);
    }
}

// Takes "Player.Level >= 5" apart at ">=" into "Player.Level" and "5". The operators are tried in
// table order, and the first one found in the text decides.
std::unique_ptr<ExpressionRequirement> RequirementFactory::CreateExpressionRequirement(std::string_view trigger) {
    CDebug::Log("CreateExpressionRequirement : {}", trigger);
    for (const auto& [sign, comparer] : kOperators) {
        const std::vector<std::string> pieces = Strings::Split(trigger, sign);
        // A single piece means that this operator does not occur in the trigger.
        if (pieces.size() < 2) continue;
        const std::string_view left = Strings::Trim(pieces[0]);
        // Lower case lets a flag be written in any case, such as "TRUE".
        const std::string right = Strings::ToLower(Strings::Trim(pieces[1]));
        CDebug::Log("{}[{}], {}, {}", trigger, pieces.size(), left, right);

        const auto target = ParseTarget(right);
        // Gives up here and does not try the next operator: after a failed "<=", a split at "<"
        // would leave the "=" on the target's side.
        if (!target || left.empty()) return nullptr;
        // The constructor takes its target as text, so the parsed number is written out again;
        // "true" arrives there as "1".
        auto requirement = std::make_unique<ExpressionRequirement>(ToText(*target));
        requirement->Expression = left;
        requirement->ComparerType = comparer;
        return requirement;
    }
    return nullptr;
}

std::unique_ptr<ExpressionRequirement> RequirementFactory::CreateTriggerOfRow(std::string_view table, int rowId,
                                                                              std::string_view trigger) {
    auto requirement = CreateExpressionRequirement(trigger);
    // An empty trigger also yields null but is not reported, as a row may simply have none.
    if (!requirement && !trigger.empty()) ReportBadRow(table, rowId, Format("'{}' is no valid trigger", trigger));
    return requirement;
}

RequirementList RequirementFactory::CreateRequirementFromTemplate(int requirementTemplateId) {
    RequirementList requirements;
    for (const RequirementTemplateDB* row :
         TemplateRows(G::GameDB()->DB()->RequirementTemplates, requirementTemplateId)) {
        auto requirement = CreateRequirement(row->Type, row->Value);
        // A key requirement is made even from an unreadable number, so null alone would not reveal
        // the bad row; the value is parsed here once more.
        if (!requirement || (row->Type == RequirementType::Key && !ParseNumber(row->Value))) {
            ReportBadRow("RequirementTemplates", row->Id, Format("'{}' is no valid requirement", row->Value));
            requirement = std::make_unique<Requirement>(row->Type, row->Value);
        }
        requirements.push_back(std::move(requirement));
    }
    return requirements;
}

}  // namespace narvelle
