/*
 * Runs the countdown to the next free keys and mirrors the time left into the save. Attach has to
 * come first, since the other steps read both rows. ConvertOfflineTime settles the time away and
 * leaves a remainder, which the next Start takes off the saved period. From then on Poll reports
 * the end of a period and StartNextPeriod begins a whole one.
 */
#include "economy/player/KeyGenerator.h"

#include <cmath>

#include "content/records/EconomyRecords.h"
#include "content/records/PlayerSave.h"
#include "core/CDebug.h"

namespace narvelle {

void KeyGenerator::Attach(const PlayerDB& db, PlayerSave& saveData) {
    _db = &db;
    _saveData = &saveData;
}

double KeyGenerator::Interval() const { return static_cast<double>(_db->KeyGeneratorInterval); }

bool KeyGenerator::IsIdle() const { return Interval() <= 0 || _saveData->FreeKey >= _db->KeyGeneratorMaxValue; }

std::optional<double> KeyGenerator::ConvertOfflineTime(double offline) {
    double& pending = _saveData->KeyGenTimeRemaining;
    _offlineIntervalRemaining = offline;
    // An empty result says that no period could be settled, while 0 says that the time away was
    // too short to finish one.
    if (offline <= 0 || pending <= 0 || Interval() <= 0) return std::nullopt;

    CDebug::Log("Before : {}, OfflineTime : {}", pending, offline);
    double remaining = offline;
    double periods = 0;
    if (remaining >= pending) {
        // Uses up the pending period and sets the saved time back to a full interval. With an
        // interval of 100, 30 pending and 250 away, 220 remain: 1 + 2 periods are earned, 20 are
        // left over, and the next period taken up starts at 80.
        remaining -= std::exchange(pending, Interval());
        periods = 1;
    }
    periods += std::floor(remaining / Interval());
    _offlineIntervalRemaining = std::fmod(std::floor(remaining), Interval());
    CDebug::Log("Multiplier : {}, _offlineIntervalRemaining : {}, KeyGenTimeRemaining : {}, Remaining : {}", periods,
                _offlineIntervalRemaining, pending, remaining);
    return periods * _db->KeyGeneratorValue;
}

void KeyGenerator::Start() {
    const TimerState state = _timer.State();
    // The time away belongs to a period that starts now: a running one has counted it on the wall clock already, and
    // none runs at the cap.
    const double away = std::exchange(_offlineIntervalRemaining, 0);
    if (IsIdle() || state == TimerState::Delayed || state == TimerState::Started) return;

    double& pending = _saveData->KeyGenTimeRemaining;
    CDebug::Log("KeyGenRem : {}", pending);
    pending -= away;
    // A period that is used up, or was never saved, begins again at full length.
    if (pending <= 0) pending = Interval();
    _timer.Start(pending);
    CDebug::Log("startKeyGenerator : {}", pending);
}

void KeyGenerator::StartNextPeriod() {
    if (IsIdle()) return;
    _saveData->KeyGenTimeRemaining = Interval();
    Start();
}

bool KeyGenerator::Poll() {
    if (IsIdle()) return false;
    // Written at each poll, so a later session can resume from the time left. At the cap the saved
    // time is not touched.
    _saveData->KeyGenTimeRemaining = _timer.TimeRemaining().TotalSeconds();
    return _timer.State() == TimerState::Finished;
}

}  // namespace narvelle
