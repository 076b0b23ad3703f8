#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace narvelle {

/// What a suspended routine waits for. It is made by the functions below and awaited with `co_await`.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds };
    Kind Type;
    double Duration;
};

inline Wait NextFrame() { return {Wait::Kind::NextFrame, 0}; }
/// Until this frame has been laid out.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0}; }
/// Game time; at least one frame passes.
inline Wait Seconds(double seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait RealSeconds(double seconds) { return {Wait::Kind::RealSeconds, seconds}; }

/// An operation that runs over frames: a coroutine that awaits a `Wait` or another routine. Calling it does nothing
/// until `Owner::StartRoutine` is given the result. Take every argument by value, and never make a capturing lambda a
/// coroutine. g++ 12 destroys a lambda or a braced aggregate twice when it is written inside a `co_await` expression,
/// so name one that holds anything with a destructor on the line before.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    enum class Phase { Frame, EndOfFrame };

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }
    explicit operator bool() const { return static_cast<bool>(_frame); }

    /// Goes on if the wait is over. False once the routine has ended; its exception comes out here.
    bool Step(Phase phase);
    /// Goes on without waiting and without running a nested routine. Returns the text form of the next wait, or
    /// nothing once the routine has ended.
    std::optional<std::string> SkipWait();

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}
    bool Resume();

    std::coroutine_handle<promise_type> _frame;
};

struct Routine::promise_type {
    /// Hands a nested routine's exception on to the routine that awaited it.
    struct Resumption : std::suspend_always {
        promise_type* Promise;
        void await_resume() const;
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Error = std::current_exception(); }
    std::suspend_always await_transform(Wait wait);
    Resumption await_transform(Routine nested);

    bool IsReady(Phase phase) const;

    std::optional<Wait> Waiting;
    double Deadline = 0;
    std::int64_t SuspendedInFrame = 0;
    Routine Nested;
    std::exception_ptr Error;
};

Routine Poll(std::function<bool()> condition);

/// Waits until the condition holds, looking now and then once a frame.
template <class Condition>
Routine Until(Condition condition) {
    static_assert(std::is_trivially_destructible_v<Condition>, "Capture by reference: see the warning on Routine");
    return Poll(condition);
}

/// Refers to a started routine. It may be dropped: the routine belongs to its owner.
class RoutineHandle {
public:
    bool IsRunning() const;
    /// A routine that stops itself still runs up to its next wait.
    void Stop();

private:
    friend class Scheduler;
    struct Task;
    std::weak_ptr<Task> _task;
};

}  // namespace narvelle
