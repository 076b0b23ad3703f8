/*
 * Steps started routines and frees those that are over. `Start` runs a routine to its first wait
 * at once, and `Run` takes it from there. An expired `Life` marks a task as over, whether its
 * owner went, it was stopped, it ended or it threw.
 */
#include "platform/base/Scheduler.h"

#include "platform/base/Log.h"

namespace narvelle {

struct RoutineHandle::Task {
    Routine Body;
    Lifetime Life;  ///< reset to stop the routine; its frame is only freed between steps

    void Step(Routine::Phase phase) {
        if (Life.expired()) return;
        bool goesOn = false;
        // A throw leaves `goesOn` false, so a failed routine ends like a finished one.
        RunLogged([&] { goesOn = Body.Step(phase); });
        if (!goesOn) Life.reset();
    }
};

bool RoutineHandle::IsRunning() const {
    const auto task = _task.lock();
    return task && !task->Life.expired();
}

void RoutineHandle::Stop() {
    if (const auto task = _task.lock()) task->Life.reset();
}

RoutineHandle Scheduler::Start(Routine routine, Lifetime life) {
    const auto task = std::make_shared<RoutineHandle::Task>(std::move(routine), std::move(life));
    _tasks.push_back(task);
    task->Step(Routine::Phase::Frame);
    RoutineHandle handle;
    handle._task = task;
    return handle;
}

void Scheduler::Run(Routine::Phase phase) {
    // By index, because a step may start further routines.
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) _tasks[i]->Step(phase);

    // Freeing a frame runs destructors that may start routines, so the tasks die with this local,
    // after `_tasks` is settled.
    std::vector<std::shared_ptr<RoutineHandle::Task>> ended;
    for (auto& task : _tasks) {
        if (task->Life.expired()) ended.push_back(std::move(task));
    }
    std::erase(_tasks, nullptr);
}

}  // namespace narvelle
