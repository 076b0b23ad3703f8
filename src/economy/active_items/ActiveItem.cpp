/*
 * Runs one timed effect on top of its saved record. The timer is restored from the saved ticks,
 * and starting, stopping or lengthening a run writes it back. `Update` is meant to be polled: it
 * ends a run whose time is up, or starts an idle item once its requirement is met.
 */
#include "economy/active_items/ActiveItem.h"

#include "core/G.h"
#include "core/engine/EventQueueEngine.h"
#include "economy/requirements/RequirementFactory.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

ActiveItem::ActiveItem(const ActiveItemDB& db, ActiveItemSave& saveData)
    : Requirement(RequirementFactory::CreateTriggerOfRow("ActiveItems", db.Id, db.Trigger)),
      _db(db),
      _saveData(saveData),
      _currentDuration(db.Duration),
      _timer(DateTime(saveData.StartTicks), DateTime(saveData.EndTicks)) {
    // For a durable item the saved times overrule the saved flag; one without a length keeps the
    // flag.
    if (Durable()) SetActivated(IsTimerRunning());
}

void ActiveItem::Activate() {
    if (Activated()) return;
    SetActivated(true);
    if (Durable()) _timer.Start(_currentDuration);
    SaveTimer();
    PostEvent();
}

void ActiveItem::Stop() {
    if (!Activated()) return;
    SetActivated(false);
    // Without this, a run stopped early would keep a future end in the save, and the constructor
    // would switch it on again.
    _timer.SetStartTime(DateTime());
    _timer.SetFinishTime(DateTime());
    SaveTimer();
    SetCompleted(true);
    PostEvent();
}

void ActiveItem::AddDuration(double seconds) {
    if (!Activated()) {
        // An idle item of 60 seconds that is given 30 runs for 90.
        _currentDuration += seconds;
        return Activate();
    }
    // A run without an end stays one: with a length, the next poll would stop it.
    if (!Durable()) return;
    _currentDuration += seconds;
    if (IsTimerRunning()) {
        _timer.AddDuration(seconds);
    } else {
        // The run has ended a moment ago, unseen by the poll. The time goes on from now instead of being lost.
        _timer.Start(seconds);
    }
    SaveTimer();
}

void ActiveItem::Update() {
    if (Activated() || Completed()) {
        // A completed item comes through here on each poll too; `Stop` returns at once for it, so
        // no second event is posted.
        if (Durable() && !IsTimerRunning()) Stop();
    } else if (IsMet(Requirement.get())) {
        Activate();
    }
    SaveTimer();
}

void ActiveItem::SaveTimer() {
    SetStartTicks(_timer.StartTime().Ticks());
    SetEndTicks(_timer.FinishTime().Ticks());
}

void ActiveItem::PostEvent() {
    if (!EventHandler().empty()) G::EventQueue()->CallEvent(EventHandler(), {Activated(), Handle(this)});
}

std::string ActiveItem::ToString() const {
    return Format("ActiveItem ##########\nActiveItemDB : {}\nActiveItemSave : {}\nRequirement : {}", _db, _saveData,
                  Requirement);
}

REFLECT(ActiveItem) {
    FIELDS(Requirement);
    PROPERTIES(ID, Name, Duration, Trigger, Price, CurrencyType, EventHandler, Activated, Completed, StartTicks,
               EndTicks, CurrentDuration, Durable, ActiveTimer, CurrentValue);
    METHODS(Activate, Stop, AddDuration, Reset);
}

}  // namespace narvelle
