#pragma once

#include "economy/requirements/ExpressionRequirement.h"

namespace narvelle {

/// Makes requirements from the texts and templates of the game database.
class RequirementFactory {
public:
    /// Null for an expression that is no comparison.
    static std::unique_ptr<Requirement> CreateRequirement(RequirementType type, const std::string& value);
    /// Null unless the trigger compares something with a whole number, "true" or "false".
    static std::unique_ptr<ExpressionRequirement> CreateExpressionRequirement(std::string_view trigger);
    /// The same for a row of that table; a trigger that is not empty and can't be read is reported.
    static std::unique_ptr<ExpressionRequirement> CreateTriggerOfRow(std::string_view table, int rowId,
                                                                     std::string_view trigger);
    /// One for each row of the template. A faulty row is reported and is never met, so it gives nothing away.
    static RequirementList CreateRequirementFromTemplate(int requirementTemplateId);
};

}  // namespace narvelle
