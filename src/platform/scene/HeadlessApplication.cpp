/*
 * Runs the application without a host loop, moving a virtual clock on before each frame. Spans in
 * seconds are first turned into whole frames, and everything goes through `RunFrames`. The clock
 * and the random seed are set once the base class has built the context.
 */
#include "platform/scene/HeadlessApplication.h"

#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/net/HttpTransport.h"

namespace narvelle {
namespace {

// Rounds up, but the tolerance keeps a quotient that comes out a hair above 60 from costing a 61st
// frame.
int FramesIn(double seconds) { return static_cast<int>(std::ceil(seconds / Time::kFrame - Time::kTolerance)); }

}  // namespace

HeadlessApplication::HeadlessApplication(ApplicationSetup setup, DateTime start, std::uint64_t seed)
    : Application(std::move(setup)), _clock(std::make_shared<VirtualClock>(start)) {
    Context::Current().Provide<Clock>(_clock);
    Random::Seed(seed);
}

void HeadlessApplication::RunFrames(int count) {
    // Rounded up, so that sixty frames are never short of a second.
    constexpr TimeSpan kFrame(TimeSpan::kTicksPerSecond / 60 + 1);
    for (int frame = 0; frame < count; ++frame) {
        if (auto* transport = Context::Current().Find<HttpTransport>()) transport->Settle();
        _clock->Advance(kFrame);
        Step(Time::kFrame);
    }
}

void HeadlessApplication::RunSeconds(double seconds) { RunFrames(FramesIn(seconds)); }

bool HeadlessApplication::RunUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    // The condition is tested before the first frame and again after the last, so a timeout of
    // zero tests it once.
    for (int left = FramesIn(timeoutSeconds); !condition(); --left) {
        if (left == 0) return false;
        RunFrames();
    }
    return true;
}

}  // namespace narvelle
