/*
 * Ties routines and callbacks to their owner by shared tokens to which others hold only weak
 * references, so that dropping a token ends what depends on it.
 */
#include "platform/base/Owner.h"

#include "platform/base/Context.h"
#include "platform/base/Log.h"
#include "platform/base/Routine.h"
#include "platform/base/Scheduler.h"

namespace narvelle {
namespace {

Routine Delayed(double seconds, Action action) {
    co_await Seconds(seconds);
    if (action) action();
}

}  // namespace

Lifetime Owner::Life() const {
    if (!_life) _life = std::make_shared<char>();
    return _life;
}

RoutineHandle Owner::StartRoutine(Routine routine) {
    if (!routine) return {};
    if (!CanRunRoutines()) {
        Log::Warning("A routine of {} was not started: its object is inactive", TypeName(typeid(*this)));
        return {};
    }
    if (!_routineLife) _routineLife = std::make_shared<char>();
    return Service<Scheduler>().Start(std::move(routine), _routineLife);
}

RoutineHandle Owner::After(double seconds, Action action) { return StartRoutine(Delayed(seconds, std::move(action))); }

// Expires the token shared by all routines started so far. The next start makes a new one, and
// callbacks wrapped by `Guard` go on working because they watch `_life`.
void Owner::StopAllRoutines() { _routineLife.reset(); }

}  // namespace narvelle
