/*
 * Logs each problem and queues a message for the first of its kind. `Report` fills a mailbox
 * shared through `Service`, and `TakeMessages` empties its queue but leaves the set of reported
 * kinds as it is.
 */
#include "content/StorageProblems.h"

#include <set>

#include "platform/base/Context.h"
#include "platform/base/Log.h"

namespace narvelle {
namespace {

struct Mailbox {
    std::set<StorageProblem> Reported;
    std::vector<StorageProblems::Message> Waiting;
    Event<> OnReported;
};

const char* TextOf(StorageProblem problem) {
    switch (problem) {
        case StorageProblem::SaveRestored: return "Your saved game was damaged, so you will continue from its backup.";
        case StorageProblem::SaveLost:
            return "Your saved game was damaged, so a new one has begun. The damaged one has been kept.";
        case StorageProblem::SettingsDamaged: return "Your saved settings were damaged and have been replaced.";
        case StorageProblem::KeyDamaged:
            return "The key that protects your account on this device was damaged and has been kept, so the game may "
                   "begin a new account.";
        default:
            return "The game can't store its data: the disk is full or read-only, or the save file is damaged. Your "
                   "last save is untouched.";
    }
}

}  // namespace

void StorageProblems::Report(StorageProblem problem, std::string_view detail) {
    Log::Error("{} : {}", problem, detail);
    Mailbox& mailbox = Service<Mailbox>();
    // A second CannotWrite, say, is logged above and ends here, even when the first message has
    // already been taken.
    if (!mailbox.Reported.insert(problem).second) return;
    mailbox.Waiting.push_back({problem, Format("StorageProblem_{}", problem), TextOf(problem)});
    // Raised after the push, so a listener that calls `TakeMessages` at once finds the new
    // message.
    mailbox.OnReported.Raise();
}

std::vector<StorageProblems::Message> StorageProblems::TakeMessages() {
    // Leaves an empty queue behind, so each message is handed out once.
    return std::exchange(Service<Mailbox>().Waiting, {});
}

Event<>& StorageProblems::OnReported() { return Service<Mailbox>().OnReported; }

}  // namespace narvelle
