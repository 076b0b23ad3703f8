#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Event.h"
#include "platform/base/Format.h"

namespace narvelle {

enum class LogLevel { Info, Warning, Error, Exception };
BOOST_DESCRIBE_ENUM(LogLevel, Info, Warning, Error, Exception)

/// The application's log, which is always open; the game's gate is in front of it. Main thread only.
class Log {
public:
    template <class... Args>
    static void Info(std::string_view pattern, const Args&... args) {
        Write(LogLevel::Info, Format(pattern, args...));
    }
    template <class... Args>
    static void Warning(std::string_view pattern, const Args&... args) {
        Write(LogLevel::Warning, Format(pattern, args...));
    }
    template <class... Args>
    static void Error(std::string_view pattern, const Args&... args) {
        Write(LogLevel::Error, Format(pattern, args...));
    }
    /// Without a running application the line goes to the terminal.
    static void Write(LogLevel level, const std::string& text);
    /// Logs the exception that is being handled.
    static void CurrentException();
    /// A text that the game does not control, such as the content's, cut to what a line can carry readably.
    static std::string Excerpt(std::string_view text);

    /// Begins a new log file and keeps the last run's beside it. Without one the log still works.
    void OpenFile(const std::filesystem::path& path);

    /// A file that reaches this size is set aside in the same way and begun again, so that a run which logs without
    /// end can't fill the disk that the save needs.
    static constexpr std::uintmax_t kFileLimit = 4 << 20;

    Event<LogLevel, const std::string&> OnLine;
    bool EchoToTerminal = false;

private:
    void BeginFile();

    std::filesystem::path _path;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> _file{nullptr, std::fclose};
    std::uintmax_t _fileSize = 0;
};

/// Runs the function; an exception ends it and is logged. False when it threw.
template <class Function>
bool RunLogged(Function&& function) {
    try {
        function();
        return true;
    } catch (...) {
        Log::CurrentException();
        return false;
    }
}

}  // namespace narvelle
