#pragma once

#include "content/records/Record.h"
#include "content/records/SocialAccountType.h"
#include "platform/storage/Secret.h"

namespace narvelle {

/// The server's invite counters of one linked account.
struct InviteData : JsonRecord<InviteData> {
    int TotalInvited = 0;
    int TotalPlayed = 0;
    int TotalCounted = 0;
};
BOOST_DESCRIBE_STRUCT(InviteData, (), (TotalInvited, TotalPlayed, TotalCounted))

/// A social account that the server reports as linked.
struct AccountSave : JsonRecord<AccountSave> {
    std::string UserId;
    std::string AccountType;  ///< the name of a `SocialAccountType`
    std::string AccountId;
    std::string Email;
    std::string AffiliateId;
    std::optional<narvelle::InviteData> InviteData;

    RowKey Identity() const { return RowKey::IgnoringCase(AccountType); }
};
BOOST_DESCRIBE_STRUCT(AccountSave, (), (UserId, AccountType, AccountId, Email, AffiliateId, InviteData))

/// An invitation whose friends were asked, kept from before it is sent until the server has taken it.
struct UnsentInvite : JsonRecord<UnsentInvite> {
    std::optional<narvelle::SocialAccountType> AccountType;  ///< none when the save names no network
    std::vector<std::string> AccountIdList;

    bool operator==(const UnsentInvite& other) const {
        return AccountType == other.AccountType && AccountIdList == other.AccountIdList;
    }
    /// The type is stored by its name, as everywhere in the save. Saves of an earlier version hold its number.
    void ReadJson(JsonValue json);
    void WriteJson(JsonWriter& writer) const;
};
BOOST_DESCRIBE_STRUCT(UnsentInvite, (), (AccountType, AccountIdList))

/// The player's latest link or unlink of a social account, kept from before it is sent until the server has taken it.
struct UnsentLink : JsonRecord<UnsentLink> {
    std::string AccountType;  ///< the name of a `SocialAccountType`
    bool Linked = false;
    std::string AccountId;  ///< of a link, as are the two below
    std::string Email;
    std::string DisplayName;

    RowKey Identity() const { return RowKey::IgnoringCase(AccountType); }
    bool operator==(const UnsentLink& other) const {
        return Identity() == other.Identity() && Linked == other.Linked && AccountId == other.AccountId &&
               Email == other.Email && DisplayName == other.DisplayName;
    }
};
BOOST_DESCRIBE_STRUCT(UnsentLink, (), (AccountType, Linked, AccountId, Email, DisplayName))

/// The player's account on the game server.
struct UserSave : JsonRecord<UserSave> {
    std::string UserId;  ///< empty until registered
    std::string UserName;
    Secret Password;
    std::string DisplayName;
    RowList<AccountSave> Accounts;
};
BOOST_DESCRIBE_STRUCT(UserSave, (), (UserId, UserName, Password, DisplayName, Accounts))

}  // namespace narvelle
