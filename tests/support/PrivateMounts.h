#pragma once

#include <string>
#include <vector>

#include "support/ChildProcess.h"

namespace narvelle {

/// Mounts of a namespace of their own, which a shell line sets up and which last as long as this object. A user
/// namespace lets anyone make them.
class PrivateMounts {
public:
    explicit PrivateMounts(const std::string& setUp);

    /// The command, to be run in there.
    std::vector<std::string> Inside(std::vector<std::string> command) const;
    /// Where a path in there is seen from here.
    Path SeenFromHere(const Path& path) const;

private:
    ChildProcess _keeper;
};

}  // namespace narvelle
