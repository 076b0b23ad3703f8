#pragma once

#include "platform/base/Owner.h"

namespace narvelle {

struct EventItem;

/// The `EventHandler` that marks the time-travel item.
inline constexpr const char* kTimeTravelEvent = "TimeTravelEvent";

/// Copies the starts and stops of the time-travel item into the player's save.
class TimeTravelHandler : public Owner {
public:
    TimeTravelHandler();

    void onEventCalled(const EventItem* item);
};

}  // namespace narvelle
