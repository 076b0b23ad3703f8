#pragma once

#include <memory>
#include <vector>

#include "platform/base/Owner.h"
#include "platform/base/Routine.h"

namespace narvelle {

/// Steps the started routines, in the order in which they were started.
class Scheduler {
public:
    RoutineHandle Start(Routine routine, Lifetime life);
    void Run(Routine::Phase phase);

private:
    std::vector<std::shared_ptr<RoutineHandle::Task>> _tasks;
};

}  // namespace narvelle
