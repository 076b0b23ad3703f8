#pragma once

#include "content/records/Record.h"
#include "content/records/SocialAccountType.h"
#include "platform/base/DateTime.h"
#include "platform/scene/Application.h"
#include "platform/storage/Secret.h"

namespace narvelle {

/// The player's profile at a social network, as its sign-in reported it.
struct SocialAccountSave : JsonRecord<SocialAccountSave> {
    std::string UserId;
    std::string AccountType;  ///< the name of a `SocialAccountType`
    std::string AccountId;
    std::string DisplayName;
    std::string Email;
    std::int64_t BirthdayTicks = DateTime(1970, 1, 1).Ticks();
    int Age = 0;
    std::string Gender;
    std::string Location;
    Secret Token;

    RowKey Identity() const { return RowKey::IgnoringCase(AccountType); }
};
BOOST_DESCRIBE_STRUCT(SocialAccountSave, (),
                      (UserId, AccountType, AccountId, DisplayName, Email, BirthdayTicks, Age, Gender, Location, Token))

/// The player's balances and level.
struct PlayerSave : JsonRecord<PlayerSave> {
    std::string GameVersion = Application::Version();  ///< of the game that made the record
    double Energy = 10;
    double EnergyMax = 10;
    double Money = 0;
    double VadUzid = 0;
    double FreeVadUzid = 0;  ///< the part of VadUzid that was given free
    double Key = 1;
    double FreeKey = 1;  ///< the generated keys, which count against the generator's cap
    double TotalExp = 0;
    double Exp = 0;  ///< within the current level
    int Level = 1;
    double PlatinumKey = 0;
    bool IsSoundMute = false;
    int ExpressionID = 0;  ///< the avatar
    int LastStoryID = 0;
    double KeyGenTimeRemaining = 0;  ///< seconds until the next generated key
    bool TimeTravelActivated = false;
    RowList<SocialAccountSave> Accounts;
};
BOOST_DESCRIBE_STRUCT(PlayerSave, (),
                      (GameVersion, Energy, EnergyMax, Money, VadUzid, FreeVadUzid, Key, FreeKey, TotalExp, Exp, Level,
                       PlatinumKey, IsSoundMute, ExpressionID, LastStoryID, KeyGenTimeRemaining, TimeTravelActivated,
                       Accounts))

}  // namespace narvelle
