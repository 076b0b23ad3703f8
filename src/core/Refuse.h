#pragma once

#include "core/CDebug.h"

namespace narvelle {

/// Logs why an operation is refused, and gives the false that it returns.
template <class... Args>
[[nodiscard]] bool Refuse(std::string_view pattern, const Args&... args) {
    CDebug::LogError(pattern, args...);
    return false;
}

}  // namespace narvelle
