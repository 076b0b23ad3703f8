#pragma once

#include "platform/base/Enum.h"

namespace narvelle {

/// A social network. Saves and server messages hold its name, not its number.
enum class SocialAccountType { Facebook, Google, Apple };
BOOST_DESCRIBE_ENUM(SocialAccountType, Facebook, Google, Apple)

}  // namespace narvelle
