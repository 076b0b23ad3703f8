/*
 * Keeps a child process alive in a user and mount namespace of its own, and reaches the mounts
 * there through that process's id: commands enter by nsenter, and paths go through its root under
 * /proc.
 */
#include "support/PrivateMounts.h"

#include <gtest/gtest.h>

#include "platform/base/Format.h"

namespace narvelle {

// Neither unshare without a fork nor the shell's exec changes the process id, so the keeper's id
// stays that of a process inside.
PrivateMounts::PrivateMounts(const std::string& setUp)
    : _keeper({"unshare", "--user", "--map-root-user", "--mount", "sh", "-c",
               setUp + " && echo ready && exec sleep 1000"}) {
    // The shell may still be writing the line, or a failure's message.
    EXPECT_TRUE(WaitInRealTime([&] { return _keeper.Output().ends_with('\n'); }, 30));
    EXPECT_EQ(_keeper.Output(), "ready\n");
}

std::vector<std::string> PrivateMounts::Inside(std::vector<std::string> command) const {
    const std::vector<std::string> enter = {
        "nsenter", "--target", ToText(_keeper.Id()), "--user", "--mount", "--preserve-credentials", "--"};
    command.insert(command.begin(), enter.begin(), enter.end());
    return command;
}

Path PrivateMounts::SeenFromHere(const Path& path) const { return Format("/proc/{}/root{}", _keeper.Id(), path); }

}  // namespace narvelle
