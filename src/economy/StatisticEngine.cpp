/*
 * Keeps the save's named counters and derives the session times from them. Initialisation waits
 * for the player and indexes the saved records by key, and the start then runs `StartSession`,
 * which measures the absence and pays the daily rewards. Each update stamps the last active time,
 * and the next start reads that stamp. Lookups go through `GetStatistic`, which also fills the
 * index.
 */
#include "economy/StatisticEngine.h"

#include "content/DataManager.h"
#include "core/Accessor.h"
#include "core/collections/Listing.h"
#include "core/time/ODateTime.h"
#include "economy/PlayerManager.h"
#include "economy/rewards/RewardFactory.h"
#include "platform/base/Log.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {
namespace {

constexpr int kDailyLoginTicketID = 3;

}  // namespace

G_ACCESSOR(Statistic, StatisticEngine);

void StatisticEngine::PreInit() {
    InitializeAfter(G::Player());
    AbstractEngine::PreInit();
}

void StatisticEngine::InitializeEngine() {
    if (!CanInitialize()) return;
    DailyLoginRewards = {RewardFactory::CreateReward(RewardType::VotingTicket, kDailyLoginTicketID)};
    _statisticSaveList = &G::Data()->UserData.StatisticSaveList;
    // Emptied first so that a repeated initialisation keeps no pointers from an earlier list. Of
    // two records with the same key, `emplace` indexes the first.
    _statisticSaveDic.clear();
    for (StatisticSave& record : *_statisticSaveList) _statisticSaveDic.emplace(record.Key, &record);
    AbstractEngine::InitializeEngine();
}

void StatisticEngine::StartEngine() {
    StartSession();
    AbstractEngine::StartEngine();
}

void StatisticEngine::UpdateEngine() {
    SetStatisticValue(LAST_ACTIVE_TIME, static_cast<double>(ODateTime::Now().Ticks()));
}

void StatisticEngine::StartSession() {
    const DateTime now = ODateTime::Now();
    const auto nowTicks = static_cast<double>(now.Ticks());
    if (GetStatisticValue(INITIAL_TIME) <= 0) {
        SetStatisticValue(INITIAL_TIME, nowTicks);
        _isFirstSession = true;
    }
    // Stamped at once: a pause before the first update would otherwise pay for the same absence again.
    double lastTicks = std::exchange(GetStatistic(LAST_ACTIVE_TIME)->Value, nowTicks);
    // With no stamp yet the absence counts as zero, and the date test below then ends the method
    // before any reward is paid.
    if (lastTicks <= 0) lastTicks = nowTicks;
    SetStatisticValue(START_TIME, nowTicks);
    SetOfflineTime(nowTicks - lastTicks);

    const DateTime last(ToInt64(lastTicks));
    // Compares calendar dates, not hours: 23:00 to 01:00 the next day passes, 01:00 to 23:00 on
    // one day does not. A clock set back to an earlier date pays nothing either.
    if (now.Date() <= last.Date()) return;
    _dayElapsed = (now - last).Days();
    FetchEach(DailyLoginRewards);
    OnDailyLogin.Raise(_dayElapsed, DailyLoginRewards);
}

StatisticSave* StatisticEngine::GetStatistic(const std::string& key) {
    // Stores the record under the spelling that was asked for, so several entries may point to one
    // record.
    return _statisticSaveDic[key] = G::Data()->UserData.GetStatisticSave(key);
}

void StatisticEngine::AddStatisticValue(const std::string& key, double value) {
    if (value <= 0) return;
    StatisticSave* record = GetStatistic(key);
    record->Value += value;
    Log::Info("{}", record);
    OnStatisticChanged.Raise(record, value);
}

void StatisticEngine::RemoveStatisticValue(const std::string& key) {
    const auto found = _statisticSaveDic.find(key);
    if (found == _statisticSaveDic.end()) return;
    StatisticSave* record = found->second;
    // Drops each spelling that leads to this record, since an entry left behind would point to
    // something no longer in the list.
    std::erase_if(_statisticSaveDic, [record](const auto& entry) { return entry.second == record; });
    G::Data()->UserData.StatisticSaveList.Remove(record);
    OnStatisticRemoved.Raise(record);
}

std::vector<StatisticSave*> StatisticEngine::GetAllStatistic() const {
    std::vector<StatisticSave*> records;
    if (!_statisticSaveList) return records;
    for (StatisticSave& record : *_statisticSaveList) records.push_back(&record);
    return records;
}

std::string StatisticEngine::ToString() const {
    return _statisticSaveList ? Format("[\n{}]", Listing(GetAllStatistic())) : "StatisticEngine";
}

REFLECT(StatisticEngine) {
    FIELDS(DailyLoginRewards);
    PROPERTIES(Initialized, Started, Paused, OfflineTime, IsFirstSession, DayElapsed, IsDailyLogin);
    METHODS(GetStatistic, GetStatisticValue, AddStatisticValue, SetStatisticValue, RemoveStatisticValue,
            GetAllStatistic);
}

}  // namespace narvelle
