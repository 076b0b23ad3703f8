/*
 * Reads the command line, plays the journey on a game stage and turns the outcome into an exit
 * status: 0 when it has played to its end, 1 with the message on the error stream when an
 * exception ends it.
 */
#include <iostream>

#include "OneLineFailure.h"
#include "playtest/GameStage.h"

int main(int argc, char** argv) {
    using namespace narvelle;
    Path journey;
    Path screenshots;
    GameStage::Options options;

    CLI::App app("Plays a journey through Narvelle without a window; docs/journeys.md lists the steps.");
    narvelle::FailInOneLine(app, "narvelle-playtest");
    app.add_option("JOURNEY", journey, "A text file of steps")->required();
    app.add_option("--content", options.ContentFolder, "What narvelle-pack wrote")->capture_default_str();
    app.add_option("--screenshots", screenshots, "The folder for screenshots (default: none are taken)");
    app.add_flag("--debug", options.DebugConsole, "Start with the debug console and its log");
    app.add_flag("--verbose", options.EchoLog, "Print the game's log");
    // This macro returns from main by itself on a wrong argument or a call for help.
    CLI11_PARSE(app, argc, argv);

    try {
        // Made before the stage, so a journey that throws here ends the run before any stage
        // exists.
        const Journey steps(journey);
        GameStage stage(options);
        steps.Play(stage, screenshots);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "narvelle-playtest: " << error.what() << '\n';
        return 1;
    }
}
