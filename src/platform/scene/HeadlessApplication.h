#pragma once

#include "platform/base/Clock.h"
#include "platform/scene/Application.h"

namespace narvelle {

/// An application without a window, on a virtual clock that moves by one sixtieth of a second a frame.
class HeadlessApplication : public Application {
public:
    explicit HeadlessApplication(ApplicationSetup setup, DateTime start = SystemClock().LocalNow(),
                                 std::uint64_t seed = 1);

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// Runs frames until the condition holds. False when that much virtual time passes first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds = 60);
    /// Moves the date on without running frames.
    void SkipTime(TimeSpan span) { _clock->Advance(span); }

private:
    std::shared_ptr<VirtualClock> _clock;
};

}  // namespace narvelle
