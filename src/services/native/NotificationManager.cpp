/*
 * Turns the key timer's remaining time into a local notification, which is sent through the
 * platform's notifier if there is one.
 */
#include "services/native/NotificationManager.h"

#include "core/Accessor.h"
#include "core/time/Timer.h"
#include "economy/PlayerManager.h"
#include "services/ThirdPartyManager.h"
#include "services/native/INotifManager.h"

namespace narvelle {

G_ACCESSOR(Notification, NotificationManager);

void NotificationManager::GenerateLocalNotification(LocalNotificationType type) {
    INotifManager* notif = G::ThirdParty()->Notif();
    if (!notif || type != LocalNotificationType::FreeKey) return;
    const Timer& timer = G::Player()->KeyGeneratorTimer();
    // Only a started timer has a key on its way. With 90 seconds left, the notification is due 90
    // seconds from now.
    if (timer.State() != TimerState::Started) return;
    notif->SendNotif("Hey, you got a new key!", "Narvelle eagerly awaits your return!",
                     timer.TimeRemaining().TotalSeconds());
}

}  // namespace narvelle
