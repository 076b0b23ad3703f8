/*
 * Turns the program's arguments into a `CommandLine`: CLI11 writes straight into the result's
 * fields, over a data folder guessed from the environment. A request for help or the version ends
 * in an empty optional, and a bad argument in an exception.
 */
#include "platform/host/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "platform/scene/Application.h"

namespace narvelle {
namespace {

// An empty variable counts as unset. With HOME=/home/me alone this gives
// /home/me/.local/share/narvelle; with neither variable the path is empty, which `Parse` accepts
// only if --data-dir fills it.
Path DefaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return Path(data) / "narvelle";
    if (const char* home = std::getenv("HOME"); home && *home) return Path(home) / ".local/share/narvelle";
    return {};
}

}  // namespace

std::optional<CommandLine> CommandLine::Parse(int argc, const char* const* argv) {
    CommandLine result{.DataFolder = DefaultDataFolder()};
    CLI::App parser("Narvelle, an interactive-story game. ./run starts it together with a local server.", "narvelle");
    parser.add_option("--config", result.ConfigFile, "JSON settings over those of resources/GameConfig.json")
        ->type_name("FILE")
        ->take_last();
    parser.add_option("--data-dir", result.DataFolder, "Where the save, the downloads and the log are kept")
        ->type_name("DIR")
        ->default_str(result.DataFolder);
    parser.add_flag("--verbose", result.Verbose, "Write the log to the terminal too");
    parser.set_version_flag("--version", Application::Version());
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // CLI11 reports these requests by throwing as well, and `exit` prints the text. `Success`
        // derives from `ParseError`, so it has to be caught first.
        parser.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(std::string(error.what()) + " (see --help)");
    }
    if (result.DataFolder.empty()) throw std::runtime_error("There is no data folder; name one with --data-dir");
    return result;
}

}  // namespace narvelle
