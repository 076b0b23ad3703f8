#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/base/Files.h"

namespace narvelle::pack {

/// The files of the output folder that no source makes.
inline constexpr const char* kBootManifest = "Bootup.json";
inline constexpr const char* kResourceManifest = "ProjectResource.json";
inline constexpr const char* kDatabaseFile = "GameDB.json";

inline constexpr std::string_view kPlainNameRule = "a name may hold only letters, digits, '_', '-' and '.'";

/// Whether the name can stand as it is both in a folder and in an address.
inline bool IsPlainName(std::string_view name) {
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; };
    return Files::IsSafeName(name) && std::ranges::all_of(name, isPlain);
}

}  // namespace narvelle::pack
