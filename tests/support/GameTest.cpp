/*
 * Boots the game's engines on a fake server. `Restart` publishes the content, launches the
 * application and runs it until the engines have started, or throws with the names of those not
 * initialised and the log so far.
 */
#include "support/GameTest.h"

#include "app/Initializer.h"
#include "content/Language.h"
#include "core/GameConfig.h"
#include "core/engine/GameEngine.h"

namespace narvelle {

GameTest::GameTest() {
    setup.Settings = Format(R"({"URLServerResourceFileProduction":"{0}", "URLServerResourceFileDevelopment":"{0}",
                                "URLServerAPILocalhost":"{1}", "APIKEY":"{2}"})",
                            FakeServer::kContentUrl, FakeServer::kApiUrl, kApiKey);
    // Each start is given the same server object, which is how its files and recorded calls
    // outlive restarts.
    setup.Provide = [this](Context& context) { context.Provide<HttpTransport>(server); };
}

void GameTest::Restart(TimeSpan closedFor) {
    Publish();
    Launch(closedFor);
    if (app->RunUntil([] { return G::Engine()->Started(); })) return;
    std::string waiting;
    for (const IEngine* engine : G::Engine()->EngineList()) {
        if (!engine->Initialized()) waiting += " " + ToText(engine);
    }
    throw std::runtime_error(Format("The engines did not start. Not initialised:{}\n{}", waiting, LogText()));
}

void GameTest::Publish() {
    // Must come before `db` is written out below, so that GameDB.json lists the default language
    // too.
    if (db.Languages.empty()) db.Languages.Add({.Code = "EN", .Name = "English", .ResourceName = "en.json"});
    LanguageData english;
    for (const auto& [key, text] : texts) english.Items.push_back({key, text});
    server->Publish("en.json", english.ToString());
    server->Publish("GameDB.json", Json::ToString(db));
}

void GameTest::Launch(TimeSpan closedFor) {
    AppTest::Restart(closedFor);
    if (debugConsole) G::GameConfig()->isUsingDebugConsole = true;
    SceneObject::Create("Canvas")->AddComponent<Initializer>();
}

}  // namespace narvelle
