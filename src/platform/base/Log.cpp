/*
 * Hands each line to the current context's log, which echoes it if asked, appends it to its file
 * and then tells its listeners; with no log to be found, the line goes to the terminal alone.
 */
#include "platform/base/Log.h"

#include "platform/base/Context.h"
#include "platform/base/DateTime.h"
#include "platform/base/Strings.h"

namespace narvelle {

void Log::Write(LogLevel level, const std::string& text) {
    Log* log = Context::Exists() ? Context::Current().Find<Log>() : nullptr;
    if (!log || log->EchoToTerminal) std::fputs(Format("{}: {}\n", level, text).c_str(), stderr);
    if (!log) return;
    if (log->_file) {
        const std::string line = Format("{} {}: {}\n", DateTime::Now().ToString("HH:mm:ss.fff"), level, text);
        std::fwrite(line.data(), 1, line.size(), log->_file.get());
        std::fflush(log->_file.get());
        log->_fileSize += line.size();
        // Tested after writing, so a file can pass 4194304 bytes by part of its last line.
        if (log->_fileSize >= kFileLimit) log->BeginFile();
    }
    log->OnLine.Raise(level, text);
}

void Log::CurrentException() {
    try {
        // Only valid while an exception is being handled; otherwise `throw;` terminates the
        // program.
        throw;
    } catch (const std::exception& error) {
        Write(LogLevel::Exception, error.what());
    } catch (...) {
        Write(LogLevel::Exception, "Unknown exception");
    }
}

std::string Log::Excerpt(std::string_view text) {
    constexpr std::size_t kLength = 120;
    return Strings::Shorten(text, kLength);
}

void Log::OpenFile(const std::filesystem::path& path) {
    _path = path;
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    BeginFile();
}

void Log::BeginFile() {
    _file.reset();
    std::error_code ignored;
    // For example, `game.log` becomes `game.previous.log`; a failure, as when there is no file
    // yet, is ignored.
    std::filesystem::rename(_path, std::filesystem::path(_path).replace_extension(".previous.log"), ignored);
    _file.reset(std::fopen(_path.c_str(), "we"));
    _fileSize = 0;
}

}  // namespace narvelle
