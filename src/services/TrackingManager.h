#pragma once

#include <memory>

#include "platform/base/Routine.h"
#include "platform/device/Analytics.h"
#include "services/IThirdParty.h"

namespace narvelle {

/// Counts what the player does. Each event of the other engines that matters becomes a statistic on the device, an app
/// event of the social network and an analytics event.
class TrackingManager : public Owner, public IThirdParty {
public:
    static constexpr const char* USER_DEVICE = "Android";
    static constexpr const char* NUM_OF_LOGIN = "NumOfLogin";
    static constexpr const char* TOTAL_TIME = "TotalTime";
    static constexpr const char* NUM_OF_CURRENCY_RECEIVED = "NumOf{0}Received";
    static constexpr const char* NUM_OF_CURRENCY_USED = "NumOf{0}Used";
    static constexpr const char* INVITE_DATA = "InviteData";
    static constexpr const char* AFFILIATE_DATA = "AffiliateData";
    static constexpr const char* CHAR_RATING = "CharacterRating";
    static constexpr const char* BEST_CHARACTER = "BestCharacter";
    static constexpr const char* WORST_CHARACTER = "WorstCharacter";

    /// Listens at once, and is ready when the analytics SDK has found what it needs.
    void Initialize() override;
    /// Keeps the statistic `TOTAL_TIME` up to date.
    void Update() override;

    /// The event's name is the key behind the publish prefix.
    static void doTrack(const std::string& key, double value, const EventParameters& payload = {});
    static void LogGoToMainMenu();

private:
    struct DependencyCheck;

    Routine AwaitAnalytics(std::shared_ptr<DependencyCheck> check);
    void ListenToPlay();
    void ListenToAccount();

    double _timeElapsed = 0;
    double _updateInterval = 1;
};

}  // namespace narvelle
