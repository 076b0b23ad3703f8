/*
 * Keeps the offsets of the game clock in one shared ClockShift and adds both to the device's time
 * at each reading. sync stores the new difference before it raises OnTimeSynced, so listeners
 * already read the shifted time.
 */
#include "core/time/ODateTime.h"

#include "platform/base/Context.h"
#include "platform/base/Log.h"

namespace narvelle {
namespace {

struct ClockShift {
    Event<> OnSynced;
    Event<const std::string&> OnSyncFailed;
    TimeSpan Wrap;
    TimeSpan Diff;
    bool Synced = false;
};

ClockShift& Shift() { return Service<ClockShift>(); }

}  // namespace

Event<>& ODateTime::OnTimeSynced() { return Shift().OnSynced; }

Event<const std::string&>& ODateTime::OnTimeSyncFailed() { return Shift().OnSyncFailed; }

DateTime ODateTime::Now() { return DateTime::Now() + WrapTime() + TimeDiff(); }

TimeSpan ODateTime::WrapTime() { return Shift().Wrap; }

void ODateTime::SetWrapTime(TimeSpan offset) { Shift().Wrap = offset; }

TimeSpan ODateTime::TimeDiff() { return Shift().Diff; }

bool ODateTime::IsSynced() { return Shift().Synced; }

void ODateTime::sync(DateTime oDateTime) {
    const DateTime local = DateTime::Now();
    // A local 10:00:00 against an online 10:00:05 gives five seconds. The wrap is not part of
    // this, so it still shifts Now() on top.
    Shift().Diff = oDateTime - local;
    Log::Info("Wrap : {}", WrapTime());
    Log::Info("Offline : {}, Online : {}, diff : {}\nBefore : {}\nAfter : {}", local, oDateTime,
              TimeDiff().TotalSeconds(), local + WrapTime(), Now());
    Shift().Synced = true;
    OnTimeSynced().Raise();
}

}  // namespace narvelle
