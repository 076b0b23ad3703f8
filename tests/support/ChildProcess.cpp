/*
 * Starts programs with both output streams going to one file in a temporary folder, signals them
 * and collects their exit codes. `_status` is the shared state: empty until the program has been
 * reaped, then set once by whichever of `Stop` and `Wait` sees the end. `VirtualDisplay` builds on
 * this and reads its display number from the output.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "platform/base/Strings.h"

namespace narvelle {
namespace {

// The pointers lead into `texts`, which must outlive them unchanged. The null at the end tells
// posix_spawnp where the list stops.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Exit code 3 stays 3; an end by SIGTERM, signal 15, gives 143.
int ExitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> command, std::vector<std::string> environment) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    for (const std::string& change : environment) {
        const auto name = Strings::Cut(change, "=").first;
        std::erase_if(variables, [&](const std::string& each) { return Strings::Cut(each, "=").first == name; });
        // A bare "NAME" equals its own name part and is only removed, while "NAME=" sets an empty
        // value.
        if (name != change) variables.push_back(change);
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (_folder / "output").c_str(), O_WRONLY | O_CREAT, 0600);
    // Comes after the open, so that both streams share one file position and don't overwrite each
    // other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int error =
        posix_spawnp(&_id, command[0].c_str(), &actions, nullptr, Pointers(command).data(), Pointers(variables).data());
    posix_spawn_file_actions_destroy(&actions);
    if (error) throw std::runtime_error("Can't start " + command[0]);
}

ChildProcess::~ChildProcess() {
    Signal(SIGTERM);
    // A stopped program would keep the signal pending for ever.
    Continue();
    Wait();
}

void ChildProcess::Signal(int signal) const {
    // Once the program is reaped, its id may belong to another process.
    if (!_status) kill(_id, signal);
}

bool ChildProcess::Stop() {
    Signal(SIGSTOP);
    // The signal is only on its way when kill returns: the program stands still once waitpid reports it.
    for (int status = 0; !_status && waitpid(_id, &status, WUNTRACED) == _id;) {
        if (WIFSTOPPED(status)) return true;
        _status = ExitCode(status);
    }
    return false;
}

void ChildProcess::Continue() const { Signal(SIGCONT); }

int ChildProcess::Wait() {
    if (int status = 0; !_status && waitpid(_id, &status, 0) == _id) _status = ExitCode(status);
    return _status.value_or(-1);
}

bool WaitInRealTime(const std::function<bool()>& condition, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        // The condition is tested before the deadline, so it gets at least one try.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Given a descriptor, the server picks a free display and writes its number there once it is ready.
VirtualDisplay::VirtualDisplay()
    : _server({"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 1280x720x24 -noreset 2>/dev/null"}) {
    // The newline shows that the whole number has been written.
    if (!WaitInRealTime([this] { return _server.Output().ends_with('\n'); }))
        throw std::runtime_error("Xvfb did not start");
}

std::vector<std::string> VirtualDisplay::Environment() const {
    return {"DISPLAY=:" + std::string(Strings::Trim(_server.Output())), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"};
}

}  // namespace narvelle
