#pragma once

#include <optional>

#include "platform/base/Files.h"

namespace narvelle {

/// The arguments of the desktop game.
struct CommandLine {
    Path ConfigFile;  ///< empty for none
    Path DataFolder;
    bool Verbose = false;

    /// Nothing when the help or the version was asked for, and has been printed. A wrong argument throws a
    /// `std::runtime_error` whose message is one line for the user.
    static std::optional<CommandLine> Parse(int argc, const char* const* argv);
};

}  // namespace narvelle
