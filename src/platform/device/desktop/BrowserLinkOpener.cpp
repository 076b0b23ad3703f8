/*
 * Starts xdg-open with the link as its one argument, without a shell, and reaps the child on a
 * detached thread so that the caller doesn't wait.
 */
#include "platform/device/desktop/BrowserLinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "platform/base/Log.h"

namespace narvelle {

bool BrowserLinkOpener::Launch(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The error is the return value, not errno. Zero means that the program started, not that a
    // page opened.
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
        Log::Warning("No browser could be started: {}", std::strerror(error));
        return false;
    }
    // It may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace narvelle
