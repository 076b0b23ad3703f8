#pragma once

#include <string_view>
#include "platform/base/Strings.h"

namespace narvelle {

/// A version whose second part is "0", such as 1.0.5, goes to testers only.
inline bool IsTestBuild(std::string_view version) {
    return Strings::Cut(Strings::Cut(version, ".").second, ".").first == "0";
}

}  // namespace narvelle
