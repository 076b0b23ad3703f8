/*
 * Plain message bodies whose members are listed for Boost.Describe, which lets generic code walk
 * them by name. A new member must also go into the macro below its struct, or reflection doesn't
 * see it.
 */
#pragma once

#include "platform/base/Json.h"

// The bodies of the game server's services "User" and "Affiliate".
namespace narvelle {

struct RegisterRequest {
    std::string UserName;
    std::string Password;
    std::string DisplayName;
};
BOOST_DESCRIBE_STRUCT(RegisterRequest, (), (UserName, Password, DisplayName))

struct LoginRequest {
    std::string UserName;
    std::string Password;
};
BOOST_DESCRIBE_STRUCT(LoginRequest, (), (UserName, Password))

struct ConnectAccountRequest {
    std::string UserId;
    // The account type travels as text, not as a number.
    std::string AccountType;
    std::string AccountId;
    std::string Email;
};
BOOST_DESCRIBE_STRUCT(ConnectAccountRequest, (), (UserId, AccountType, AccountId, Email))

struct DisconnectAccountRequest {
    std::string UserId;
    std::string AccountType;
};
BOOST_DESCRIBE_STRUCT(DisconnectAccountRequest, (), (UserId, AccountType))

struct AffiliateRequest {
    std::string Email;
};
BOOST_DESCRIBE_STRUCT(AffiliateRequest, (), (Email))

struct AffiliateResponse {
    std::string AffiliateId;
};
BOOST_DESCRIBE_STRUCT(AffiliateResponse, (), (AffiliateId))

struct TrackInstallRequest {
    // `ThirdPartyGo` fills this struct by position, so the order of the members matters: name,
    // source, medium.
    std::string UserName;
    std::string Source;
    std::string Medium;
};
BOOST_DESCRIBE_STRUCT(TrackInstallRequest, (), (UserName, Source, Medium))

}  // namespace narvelle
