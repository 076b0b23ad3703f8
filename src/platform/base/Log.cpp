#include "platform/base/Log.h"

#include "platform/base/Context.h"
#include "platform/base/DateTime.h"

namespace narvelle {

void Log::Write(LogLevel level, const std::string& text) {
    Log* log = Context::Exists() ? Context::Current().Find<Log>() : nullptr;
    if (!log || log->EchoToTerminal) std::fputs(Format("{}: {}\n", level, text).c_str(), stderr);
    if (!log) return;
    if (log->_file) {
        const std::string line = Format("{} {}: {}\n", DateTime::Now().ToString("HH:mm:ss.fff"), level, text);
        std::fwrite(line.data(), 1, line.size(), log->_file.get());
        std::fflush(log->_file.get());
    }
    log->OnLine.Raise(level, text);
}

void Log::CurrentException() {
    try {
        throw;
    } catch (const std::exception& error) {
        Write(LogLevel::Exception, error.what());
    } catch (...) {
        Write(LogLevel::Exception, "Unknown exception");
    }
}

void Log::OpenFile(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::filesystem::rename(path, std::filesystem::path(path).replace_extension(".previous.log"), ignored);
    _file.reset(std::fopen(path.c_str(), "we"));
}

}  // namespace narvelle
