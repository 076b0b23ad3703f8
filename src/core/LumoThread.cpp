/*
 * Steps routines in a loop or hands them to `StartRoutine`, wrapping a delayed action as a routine
 * too.
 */
#include "core/LumoThread.h"

#include "core/CDebug.h"

namespace narvelle {

void LumoThread::Execute(Routine routine) {
    if (!routine) return;
    while (const auto wait = routine.SkipWait()) CDebug::Log("Waiting : {}", *wait);
}

void LumoThread::ExecuteAsync(Routine routine) {
    if (routine) StartRoutine(std::move(routine));
}

void LumoThread::ExecuteAsync(Action action, float delay) {
    if (action) StartRoutine(doDelay(std::move(action), delay));
}

// The parameters are taken by value so that the suspended coroutine holds its own copies.
Routine LumoThread::doDelay(Action action, float delay) {
    co_await Seconds(delay);
    CDebug::Log("LumoThread.doDelay : {} seconds passed...", delay);
    action();
}

}  // namespace narvelle
