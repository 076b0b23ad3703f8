#pragma once

#include <string>
#include <vector>

#include "platform/base/Enum.h"
#include "platform/base/Event.h"

namespace narvelle {

enum class StorageProblem { CannotWrite, SaveRestored, SaveLost, SettingsDamaged, KeyDamaged };
BOOST_DESCRIBE_ENUM(StorageProblem, CannotWrite, SaveRestored, SaveLost, SettingsDamaged, KeyDamaged)

/// Trouble with the player's data that the player has to hear of. It may arise before any screen exists, so the
/// messages wait until they are taken. Each kind is told once a run.
class StorageProblems {
public:
    struct Message {
        StorageProblem Problem;
        std::string Key;   ///< localisation key, such as "StorageProblem_SaveLost"
        std::string Text;  ///< for when the language files can't be had either
    };

    /// The detail goes to the log.
    static void Report(StorageProblem problem, std::string_view detail);
    /// A screen takes what waits when it appears, and again on each `OnReported`.
    static std::vector<Message> TakeMessages();
    static Event<>& OnReported();
};

}  // namespace narvelle
