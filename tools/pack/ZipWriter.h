#pragma once

#include <map>
#include <string>

#include "platform/base/Files.h"

namespace narvelle::pack {

/// A zip archive of the entries, of which there must be at least one. The same entries always give the same bytes.
Bytes Zip(const std::map<std::string, Bytes>& entries);

}  // namespace narvelle::pack
