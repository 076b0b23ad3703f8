#pragma once

#include "content/records/GameDB.h"
#include "core/G.h"
#include "support/AppTest.h"
#include "support/FakeServer.h"

namespace narvelle {

/// Boots the real engines, without screens, on content that the test fills in:
///
///     db.Stories.Add({.Id = 1, .Name = "Story_1"});
///     texts["Story_1"] = "The Lantern";
///     server->Reply("StoryRate", "fetch", R"({"Rating":4})");
///     Boot();
///     ...
///     Restart(TimeSpan::FromHours(2));
class GameTest : public AppTest {
protected:
    static constexpr const char* kApiKey = "key-of-the-tests";

    GameTest();
    /// Nothing runs until the test says so.
    void SetUp() override {}

    /// Publishes `db` and `texts`, starts the application, and runs it until every engine has started.
    void Boot() { Restart(); }
    /// The same on the same data, after quitting for that long.
    void Restart(TimeSpan closedFor = {});
    /// Puts `db` and `texts` on the server.
    void Publish();
    /// Starts the application on what the server has, and runs no frame.
    void Launch(TimeSpan closedFor = {});

    GameDB db;
    /// The language "EN", which is added to `db` if that has none.
    std::map<std::string, std::string> texts;
    /// Opens the gated log, from the next start on.
    bool debugConsole = false;
    /// It outlives restarts.
    std::shared_ptr<FakeServer> server = std::make_shared<FakeServer>();
};

}  // namespace narvelle
