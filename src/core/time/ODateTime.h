#pragma once

#include <string>
#include <string_view>

#include "platform/base/DateTime.h"
#include "platform/base/Event.h"

namespace narvelle {

/// The game clock: the device's local time plus two offsets, which are zero unless somebody shifts it.
class ODateTime {
public:
    /// A reserved name: no time service has been chosen, and nothing fetches it.
    static constexpr std::string_view ONLINE_TIME_URL = "https://time.example.com/now";

    static Event<>& OnTimeSynced();
    static Event<const std::string&>& OnTimeSyncFailed();

    static DateTime Now();
    /// The mark of an unset date.
    static DateTime Epoch() { return DateTime(1970, 1, 1); }

    static TimeSpan WrapTime();
    static void SetWrapTime(TimeSpan offset);
    /// The difference to the online time.
    static TimeSpan TimeDiff();
    static bool IsSynced();
    /// Shifts the clock to that online time.
    static void sync(DateTime oDateTime);
};

}  // namespace narvelle
