#pragma once

#include "core/SingletonBehaviour.h"

namespace narvelle {

/// Runs routines and delayed actions on the main thread for the whole run, whatever the scene.
class LumoThread : public PersistentSingletonBehaviour<LumoThread> {
public:
    /// Steps the routine to its end within the call. Its waits are not honoured and its nested routines don't run.
    void Execute(Routine routine);
    /// The first step runs at once.
    void ExecuteAsync(Routine routine);
    /// Never runs the action within the call.
    void ExecuteAsync(Action action, float delay = 0);

private:
    static Routine doDelay(Action action, float delay);
};

}  // namespace narvelle
