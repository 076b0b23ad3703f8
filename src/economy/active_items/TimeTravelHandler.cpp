/*
 * Follows the event queue and writes the time-travel item's running state to the player's save.
 */
#include "economy/active_items/TimeTravelHandler.h"

#include "core/CDebug.h"
#include "core/engine/EventQueueEngine.h"
#include "economy/PlayerManager.h"

namespace narvelle {

TimeTravelHandler::TimeTravelHandler() {
    CDebug::Log("### HANDLER ###  TimeTravelHandler created !!!");
    G::EventQueue()->OnEventCalled.Subscribe(this, &TimeTravelHandler::onEventCalled);
}

void TimeTravelHandler::onEventCalled(const EventItem* item) {
    if (item->EventName != kTimeTravelEvent) return;
    CDebug::Log("TimeTravelHandler.onEventCalled : {}", item);
    // The flag is the first parameter posted by `ActiveItem::PostEvent`; without a bool there, the
    // save stays unchanged.
    if (const bool* activated = item->Param<bool>(0)) G::Player()->SetTimeTravelActivated(*activated);
}

}  // namespace narvelle
