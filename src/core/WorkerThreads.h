#pragma once

#include <atomic>
#include <thread>

#include "platform/base/Owner.h"
#include "platform/base/Routine.h"

namespace narvelle {

/// Runs one action on a worker thread, which must touch no game state. Destroying it waits for the worker.
class MultiThread {
public:
    explicit MultiThread(Action action);

    /// True once the action has returned; never if it threw.
    bool ThreadDone() const { return isDone.load(std::memory_order_acquire); }

private:
    std::atomic<bool> isDone = false;
    std::jthread _worker;
};

/// A worker thread with something to do on the main thread afterwards.
class NativeThread {
public:
    NativeThread(Action func, Action onDone) : OnDone(std::move(onDone)), _worker(std::move(func)) {}

    Action OnDone;

    bool Done() const { return _worker.ThreadDone(); }
    /// Runs `OnDone` in the first frame that sees `Done`. This object has to outlive the routine.
    Routine WaitUntilDone();

private:
    MultiThread _worker;
};

}  // namespace narvelle
