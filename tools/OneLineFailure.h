#pragma once

#include <CLI/CLI.hpp>

namespace narvelle {

/// Has a tool answer a wrong argument with one line that names the tool.
inline void FailInOneLine(CLI::App& app, std::string program) {
    app.failure_message([program = std::move(program)](const CLI::App*, const CLI::Error& error) {
        return program + ": " + error.what() + "; try --help\n";
    });
}

}  // namespace narvelle
