// Builds an installation of the generated catalogue and starts the game on it once more, warm. Run under callgrind
// with instrumentation off at the start, it counts the instructions of that one start and of nothing else.
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "catalogue/Installation.h"

int main(int argc, char** argv) {
    if (argc != 2 || std::strcmp(argv[1], "--help") == 0) {
        std::puts(
            "Usage: narvelle-catalogue-start SCALE\nStarts the game warm on a catalogue SCALE times as large as the "
            "plain one, and counts that start when callgrind runs it with --instr-atstart=no.");
        return argc == 2 ? 0 : 2;
    }
    try {
        narvelle::bench::Installation installation(std::stoi(argv[1]));
        CALLGRIND_START_INSTRUMENTATION;
        installation.Launch();
        CALLGRIND_STOP_INSTRUMENTATION;
        installation.CheckCatalogue();
        installation.Quit();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "narvelle-catalogue-start: %s\n", failure.what());
        return 1;
    }
    return 0;
}
