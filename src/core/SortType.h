/*
 * Gives the two sort directions, described for enum reflection.
 */
#pragma once

#include "platform/base/Enum.h"

namespace narvelle {

enum class SortType { Ascending, Descending };
BOOST_DESCRIBE_ENUM(SortType, Ascending, Descending)

}  // namespace narvelle
