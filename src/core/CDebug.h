#pragma once

#include <exception>
#include <string_view>

#include "platform/base/Log.h"

namespace narvelle {

/// The game's log lines, written only when the configuration enables the debug console. Pass the values, as in
/// `CDebug::Log("Price : {}", price)`, so that no text is built while the gate is shut. Text that may hold a credential
/// goes in as `Redacted(text)` (core/Redacted.h).
class CDebug {
public:
    static bool IsEnabled();

    template <class... Args>
    static void Log(std::string_view pattern, const Args&... args) {
        if (IsEnabled()) narvelle::Log::Info(pattern, args...);
    }
    template <class... Args>
    static void LogWarning(std::string_view pattern, const Args&... args) {
        if (IsEnabled()) narvelle::Log::Warning(pattern, args...);
    }
    template <class... Args>
    static void LogError(std::string_view pattern, const Args&... args) {
        if (IsEnabled()) narvelle::Log::Error(pattern, args...);
    }
    template <class... Args>
    static void LogFormat(std::string_view pattern, const Args&... args) {
        Log(pattern, args...);
    }
    template <class... Args>
    static void LogErrorFormat(std::string_view pattern, const Args&... args) {
        LogError(pattern, args...);
    }
    static void LogException(const std::exception& exception) { LogError("{}", exception.what()); }
};

}  // namespace narvelle
