#pragma once

#include "economy/requirements/ExpressionRequirement.h"

namespace narvelle {

/// A guided step that starts and completes by its conditions, or by calls where it has none.
class Tutorial : public Owner {
public:
    Tutorial(const TutorialDB& db, TutorialSave& saveData);

    std::unique_ptr<ExpressionRequirement> TriggerRequirement;
    std::unique_ptr<ExpressionRequirement> CompleteRequirement;

    int ID() const { return _db.Id; }
    const std::string& Name() const { return _db.Name; }
    const std::string& Description() const { return _db.Description; }
    const std::string& TriggerExpression() const { return _db.TriggerExpression; }
    const std::string& TriggerTargetValue() const { return _db.TriggerTargetValue; }
    const std::string& CompleteExpression() const { return _db.CompleteExpression; }
    const std::string& CompleteTargetValue() const { return _db.CompleteTargetValue; }
    bool Started() const { return _saveData.Started; }
    void SetStarted(bool started) { _saveData.Started = started; }
    bool Completed() const { return _saveData.Completed; }
    void SetCompleted(bool completed) { _saveData.Completed = completed; }

    void Start();
    /// Clears `Started`, which a completion by `Update` leaves set.
    void Complete();
    void Reset() { _saveData.Started = _saveData.Completed = false; }
    void Update();

    std::string ToString() const;

private:
    const TutorialDB& _db;
    TutorialSave& _saveData;
};

}  // namespace narvelle
