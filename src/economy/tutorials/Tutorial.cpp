/*
 * Moves a tutorial from waiting to started to completed, keeping both flags in the save record it
 * was given. Update advances it by testing the requirements built from its database row, while
 * Start and Complete advance it by call. Neither way raises events, so the caller must compare or
 * announce the states.
 */
#include "economy/tutorials/Tutorial.h"

#include "economy/requirements/RequirementFactory.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {
namespace {

std::unique_ptr<ExpressionRequirement> CreateTest(int id, const std::string& expression, const std::string& target) {
    // No expression means no requirement at all. Otherwise the two columns become one equality:
    // "x" with target "3" gives "x = 3".
    if (expression.empty()) return nullptr;
    return RequirementFactory::CreateTriggerOfRow("Tutorials", id, expression + " = " + target);
}

}  // namespace

// The requirements read the parameter, not _db, which is declared after them and so is not bound
// yet.
Tutorial::Tutorial(const TutorialDB& db, TutorialSave& saveData)
    : TriggerRequirement(CreateTest(db.Id, db.TriggerExpression, db.TriggerTargetValue)),
      CompleteRequirement(CreateTest(db.Id, db.CompleteExpression, db.CompleteTargetValue)),
      _db(db),
      _saveData(saveData) {}

void Tutorial::Start() {
    if (!Completed()) SetStarted(true);
}

void Tutorial::Complete() {
    if (!Started() || Completed()) return;
    SetStarted(false);
    SetCompleted(true);
}

void Tutorial::Update() {
    if (Completed()) return;
    if (!Started()) SetStarted(IsMet(TriggerRequirement.get()));
    // Not an else branch: a tutorial whose two tests both hold starts and completes in a single
    // call.
    if (Started()) SetCompleted(IsMet(CompleteRequirement.get()));
}

std::string Tutorial::ToString() const {
    return Format(
        "Tutorial ##########\nTutorialDB : {}\nTutorialSave : {}\nTriggerRequirement : {}\nCompleteRequirement : {}",
        _db, _saveData, TriggerRequirement, CompleteRequirement);
}

REFLECT(Tutorial) {
    FIELDS(TriggerRequirement, CompleteRequirement);
    PROPERTIES(ID, Name, Description, TriggerExpression, TriggerTargetValue, CompleteExpression, CompleteTargetValue,
               Started, Completed);
    METHODS(Start, Complete, Reset);
}

}  // namespace narvelle
