#pragma once

#include "core/SingletonBehaviour.h"

namespace narvelle {

enum class LocalNotificationType { FreeKey, Chapter };
BOOST_DESCRIBE_ENUM(LocalNotificationType, FreeKey, Chapter)

/// Decides which local notification to schedule.
class NotificationManager : public SingletonBehaviour<NotificationManager> {
public:
    /// Only a free key that is on its way gives one.
    void GenerateLocalNotification(LocalNotificationType type);
};

}  // namespace narvelle
