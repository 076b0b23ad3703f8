/*
 * Builds the device's UTC time from the system clock's span since 1970, and local time by adding
 * the zone's offset to it.
 */
#include "platform/base/Clock.h"

#include <chrono>
#include <ctime>

namespace narvelle {

DateTime SystemClock::UtcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime(1970, 1, 1) + TimeSpan(sinceEpoch.count());
}

DateTime SystemClock::LocalNow() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset includes daylight saving: at UTC+2 it is 7200 seconds, so 12:00 becomes 14:00.
    return UtcNow() + TimeSpan(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}

}  // namespace narvelle
