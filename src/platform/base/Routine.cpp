/*
 * Runs coroutines in steps. At each `co_await` the promise records either a wait or a nested
 * routine, and the coroutine suspends. `Step` lets a nested routine go on first and resumes the
 * awaiting one when that has ended. An exception is kept in the promise and thrown again at the
 * awaiting `co_await`, or out of `Step` for the outermost routine.
 */
#include "platform/base/Routine.h"

#include "platform/base/Format.h"
#include "platform/base/Time.h"

namespace narvelle {

void Routine::promise_type::Resumption::await_resume() const {
    // Cleared on the way out, or `Resume` would throw it again after the awaiting routine had
    // caught it.
    if (Promise->Error) std::rethrow_exception(std::exchange(Promise->Error, nullptr));
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    Waiting = wait;
    Deadline = (wait.Type == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now()) + wait.Duration;
    SuspendedInFrame = Time::FrameCount();
    return {};
}

Routine::promise_type::Resumption Routine::promise_type::await_transform(Routine nested) {
    Nested = std::move(nested);
    return {{}, this};
}

bool Routine::promise_type::IsReady(Phase phase) const {
    if (!Waiting) return true;
    if (Waiting->Type == Wait::Kind::EndOfFrame) return phase == Phase::EndOfFrame;
    // A new frame must have begun, so even `Seconds(0)` goes on in the next frame at the earliest.
    if (phase != Phase::Frame || Time::FrameCount() == SuspendedInFrame) return false;
    return (Waiting->Type == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now()) + Time::kTolerance >= Deadline;
}

bool Routine::Step(Phase phase) {
    promise_type& promise = _frame.promise();
    if (!promise.IsReady(phase)) return true;
    while (true) {
        if (promise.Nested) {
            try {
                if (promise.Nested.Step(phase)) return true;
            } catch (...) {
                promise.Error = std::current_exception();
            }
        }
        if (!Resume()) return false;
        // Without a wait or an end, the routine has just awaited a nested one, which starts in
        // this same call.
        if (promise.Waiting) return true;
    }
}

std::optional<std::string> Routine::SkipWait() {
    if (!Resume()) return std::nullopt;
    const std::optional<Wait>& wait = _frame.promise().Waiting;
    if (!wait) return "Routine";
    if (wait->Type == Wait::Kind::NextFrame) return "NextFrame";
    if (wait->Type == Wait::Kind::EndOfFrame) return "EndOfFrame";
    return Format("{} s", wait->Duration);
}

bool Routine::Resume() {
    promise_type& promise = _frame.promise();
    // Both are cleared before resuming, so that afterwards they describe the new suspension;
    // `Error` stays for `await_resume`.
    promise.Waiting.reset();
    promise.Nested = Routine();
    _frame.resume();
    if (promise.Error) std::rethrow_exception(promise.Error);
    return !_frame.done();
}

Routine Poll(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

}  // namespace narvelle
