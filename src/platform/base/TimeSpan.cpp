/*
 * Turns a number of seconds into ticks and writes a span as text.
 */
#include "platform/base/TimeSpan.h"

#include <cmath>

#include "platform/base/Format.h"

namespace narvelle {

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // The limit is in whole milliseconds here, so that multiplying back to ticks can't overflow.
    const std::int64_t limit = kLimit / kTicksPerMillisecond;
    return TimeSpan(std::clamp(ToInt64(std::round(seconds * 1000)), -limit, limit) * kTicksPerMillisecond);
}

std::string TimeSpan::ToString() const {
    // The limits are symmetric, so negating loses nothing.
    if (_ticks < 0) return "-" + (-*this).ToString();
    std::string text = Days() > 0 ? Format("{}.", Days()) : "";
    text += Format("{:d2}:{:d2}:{:d2}", Hours(), Minutes(), Seconds());
    if (const std::int64_t fraction = _ticks % kTicksPerSecond) text += "." + FormatD(fraction, 7);
    return text;
}

}  // namespace narvelle
