/*
 * Puts the packed Android content on the test's in-memory server at construction, except for two
 * JSON files. A test can then publish a changed script under a name of its choice before StartGame
 * restarts the app and asks for the first scene.
 */
#pragma once

#include "app/Initializer.h"
#include "pack/ZipWriter.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/TextAsset.h"
#include "platform/scene/Scene.h"
#include "support/GameTest.h"

namespace narvelle {

/// The whole game on the packed sample, served from memory so that a test can tamper with it.
class SampleOnFakeServer : public GameTest {
protected:
    SampleOnFakeServer() {
        for (const auto& entry : std::filesystem::directory_iterator(ContentFolder())) {
            const std::string name = entry.path().filename();
            if (name != "Bootup.json" && name != "ProjectResource.json") server->Publish(name, Original(name));
        }
    }

    static Path ContentFolder() { return Files::InstallFolder() / "content/Android"; }
    static Bytes Original(const std::string& fileName) { return Files::Read(ContentFolder() / fileName); }
    // Reads the bundle on disk, not the server's copy, so it gives the packed text even after
    // PublishScript.
    static std::string OriginalScript(const std::string& name) {
        return AssetBundle::Open(ContentFolder() / name)->Load<TextAsset>(name)->Text();
    }
    void PublishScript(const std::string& name, const std::string& json) {
        server->Publish(name, pack::Zip({{name + ".json", json}}));
    }

    void StartGame() {
        AppTest::Restart();
        Scene::LoadAsync(Initializer::kFirstScene);
    }
};

}  // namespace narvelle
