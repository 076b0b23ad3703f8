#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/TempFolder.h"

namespace narvelle {

/// Another program, which is ended when this object goes.
class ChildProcess {
public:
    /// `environment` holds "NAME=value" to set and "NAME" to remove.
    explicit ChildProcess(std::vector<std::string> command, std::vector<std::string> environment = {});
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    /// The path of one of our programs.
    static std::string Program(const std::string& name) { return Files::InstallFolder() / "bin" / name; }

    pid_t Id() const { return _id; }
    void Signal(int signal) const;
    /// Stops it as a whole, until `Continue`. True once it stands still; false when it has ended instead.
    bool Stop();
    void Continue() const;
    /// The exit code, or 128 plus the signal that ended it.
    int Wait();
    /// What it has written so far, to either stream.
    std::string Output() const { return Files::TryRead(_folder / "output").value_or(""); }

private:
    TempFolder _folder;
    pid_t _id;
    std::optional<int> _status;
};

/// Polls in real time. False when that many seconds pass first.
[[nodiscard]] bool WaitInRealTime(const std::function<bool()>& condition, double seconds = 120);

/// An X server without a screen.
class VirtualDisplay {
public:
    VirtualDisplay();
    /// For a `ChildProcess`.
    std::vector<std::string> Environment() const;

private:
    ChildProcess _server;
};

}  // namespace narvelle
