/*
 * The enumerators number themselves from None at 0 to Last at 11, so inserting one in the middle
 * renumbers those after it.
 */
#pragma once

#include "platform/base/Enum.h"

namespace narvelle {

/// What a reward gives.
enum class RewardType {
    None,
    VadUzid,
    Key,
    Exp,
    Money,
    FreeKey,
    VotingTicket,
    PlatinumKey,
    Inventory,
    TimeTravel,
    FreeVadUzid,
    Last
};
BOOST_DESCRIBE_ENUM(RewardType, None, VadUzid, Key, Exp, Money, FreeKey, VotingTicket, PlatinumKey, Inventory,
                    TimeTravel, FreeVadUzid, Last)

}  // namespace narvelle
