#include <gtest/gtest.h>

#include <csignal>

#include "support/WindowDriver.h"

namespace narvelle {
namespace {

TEST(RealWindow, ClicksLeadToALineOfDialogueAndTheGameQuitsInOrder) {
    const VirtualDisplay display;
    const RealGame game;
    std::vector<std::string> environment = display.Environment();
    // The system's OpenGL driver does not free all that it takes.
    environment.emplace_back("ASAN_OPTIONS=detect_leaks=0");
    const auto process = game.Start(environment);
    WindowDriver(game, display).ClickThroughToADialogue();

    process->Signal(SIGTERM);
    EXPECT_EQ(process->Wait(), 0) << process->Output();
    EXPECT_FALSE(game.HasLogged(" Exception: "));
}

}  // namespace
}  // namespace narvelle
