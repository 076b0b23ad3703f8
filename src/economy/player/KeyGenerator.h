#pragma once

#include <optional>

#include "core/time/Timer.h"

namespace narvelle {

struct PlayerDB;
struct PlayerSave;

/// Keeps the time of the free keys. It says when keys are due; `PlayerManager` credits them.
class KeyGenerator {
public:
    void Attach(const PlayerDB& db, PlayerSave& saveData);
    const Timer& Countdown() const { return _timer; }

    /// The keys earned in that many seconds away; none when no period was pending. What is left of the time shortens
    /// the period that the next `Start` takes up, if it takes one up.
    std::optional<double> ConvertOfflineTime(double offline);
    /// Takes up the saved period, unless one is running or the cap is reached.
    void Start();
    /// The same with a whole period.
    void StartNextPeriod();
    /// Saves the time that is left, and tells whether the period is over.
    bool Poll();

private:
    double Interval() const;
    /// At the cap, or without a usable interval.
    bool IsIdle() const;

    const PlayerDB* _db = nullptr;
    PlayerSave* _saveData = nullptr;
    Timer _timer;
    double _offlineIntervalRemaining = 0;
};

}  // namespace narvelle
