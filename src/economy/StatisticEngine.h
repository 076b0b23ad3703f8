#pragma once

#include <map>

#include "content/records/EconomyRecords.h"
#include "core/G.h"
#include "core/engine/AbstractEngine.h"
#include "economy/rewards/Reward.h"
#include "platform/base/TimeSpan.h"

namespace narvelle {

/// Keeps the named counters of the save, and measures the sessions: the first one, the time away, and each new day.
class StatisticEngine : public AbstractEngine<StatisticEngine> {
public:
    /// The counters that hold the sessions' times, in ticks.
    static constexpr const char* INITIAL_TIME = "InitialTime";
    static constexpr const char* START_TIME = "StartTime";
    static constexpr const char* LAST_ACTIVE_TIME = "LastActiveTime";
    static constexpr const char* OFFLINE_TIME = "OfflineTime";

    /// The record and what was added.
    Event<StatisticSave*, double> OnStatisticChanged;
    Event<StatisticSave*> OnStatisticRemoved;
    /// The whole days away, and the rewards that have just been paid.
    Event<int, const RewardList&> OnDailyLogin;
    RewardList DailyLoginRewards;

    /// Made on first use. The key's case does not matter.
    StatisticSave* GetStatistic(const std::string& key);
    double GetStatisticValue(const std::string& key) { return GetStatistic(key)->Value; }
    /// Ignores a value of 0 or less.
    void AddStatisticValue(const std::string& key, double value);
    void SetStatisticValue(const std::string& key, double value) { GetStatistic(key)->Value = value; }
    /// The key must be spelled as it was saved or asked for.
    void RemoveStatisticValue(const std::string& key);
    std::vector<StatisticSave*> GetAllStatistic() const;

    /// The seconds between the last active moment and the latest start.
    double OfflineTime() { return GetStatisticValue(OFFLINE_TIME) / TimeSpan::kTicksPerSecond; }
    /// Takes ticks, not seconds.
    void SetOfflineTime(double ticks) { SetStatisticValue(OFFLINE_TIME, ticks); }
    bool IsFirstSession() const { return _isFirstSession; }
    void SetIsFirstSession(bool isFirst) { _isFirstSession = isFirst; }
    int DayElapsed() const { return _dayElapsed; }
    void SetDayElapsed(int days) { _dayElapsed = days; }
    bool IsDailyLogin() const { return _dayElapsed > 0; }

    bool UseUpdate() const override { return true; }
    void PreInit() override;
    void InitializeEngine() override;
    void StartEngine() override;
    void UpdateEngine() override;

    std::string ToString() const;

private:
    void StartSession();

    /// Each spelling that was used for a record.
    std::map<std::string, StatisticSave*> _statisticSaveDic;
    RowList<StatisticSave>* _statisticSaveList = nullptr;
    int _dayElapsed = 0;
    bool _isFirstSession = false;
};

}  // namespace narvelle
