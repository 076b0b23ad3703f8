#pragma once

#include "core/time/Timer.h"
#include "economy/requirements/ExpressionRequirement.h"

namespace narvelle {

/// A timed effect. Each start and stop is posted to the event queue under the name `EventHandler`, with the parameters
/// "is it running" and the item.
class ActiveItem : public Owner {
public:
    ActiveItem(const ActiveItemDB& db, ActiveItemSave& saveData);

    /// Starts the item by itself; may be null.
    std::unique_ptr<ExpressionRequirement> Requirement;

    int ID() const { return _db.Id; }
    const std::string& Name() const { return _db.Name; }
    double Duration() const { return _db.Duration; }
    const std::string& Trigger() const { return _db.Trigger; }
    double Price() const { return _db.Price; }
    narvelle::CurrencyType CurrencyType() const { return _db.CurrencyType; }
    const std::string& EventHandler() const { return _db.EventHandler; }

    bool Activated() const { return _saveData.Activated; }
    void SetActivated(bool activated) { _saveData.Activated = activated; }
    /// A run has ended, so the trigger starts no other.
    bool Completed() const { return _saveData.Completed; }
    void SetCompleted(bool completed) { _saveData.Completed = completed; }
    std::int64_t StartTicks() const { return _saveData.StartTicks; }
    void SetStartTicks(std::int64_t ticks) { _saveData.StartTicks = ticks; }
    std::int64_t EndTicks() const { return _saveData.EndTicks; }
    void SetEndTicks(std::int64_t ticks) { _saveData.EndTicks = ticks; }

    /// The seconds that `Activate` runs it for.
    double CurrentDuration() const { return _currentDuration; }
    void SetCurrentDuration(double seconds) { _currentDuration = seconds; }
    /// An item that is not durable runs until it is stopped.
    bool Durable() const { return _currentDuration > 0; }
    const Timer& ActiveTimer() const { return _timer; }
    void SetActiveTimer(const Timer& timer) { _timer = timer; }
    int CurrentValue() const { return ProgressOf(Requirement.get()); }

    /// Free, and without the manager's event.
    void Activate();
    void Stop();
    /// Lengthens the run, or starts one.
    void AddDuration(double seconds);
    void Reset() { SetCompleted(false); }
    void Update();

    std::string ToString() const;

private:
    bool IsTimerRunning() const { return _timer.State() == TimerState::Started; }
    void SaveTimer();
    void PostEvent();

    const ActiveItemDB& _db;
    ActiveItemSave& _saveData;
    double _currentDuration;
    Timer _timer;
};

}  // namespace narvelle
