/*
 * Fetches sprites from zipped bundles through the disk cache and a fake server, and checks when a
 * bundle is downloaded, refused, reused or let go. Bundles are published before Boot(), and the
 * requests made while booting are cleared, so the recorded list holds those of the test itself.
 * Fetch() runs one sprite request to its end and turns its callbacks into comparable text.
 */
#include "content/AssetBundleManager.h"
#include "content/DownloadEngine.h"
#include "content/GameDBEngine.h"
#include "pack/ZipWriter.h"
#include "platform/base/Strings.h"
#include "support/GameTest.h"

namespace narvelle {
namespace {

using testing::ElementsAre;

class AssetBundleTest : public GameTest {
protected:
    void SetUp() override {
        const Bytes png = Picture(2, 2).EncodePng();
        server->Publish("logo", pack::Zip({{"logo.png", png}}));
        server->Publish("logo.manifest", "about the logo");
        // Bundles are looked up in lower case, so "LOGO" finds "logo", while one published with a
        // capital is out of reach.
        server->Publish("Capitals", pack::Zip({{"capitals.png", png}}));
        server->Publish("circles", pack::Zip({{"red.png", png}}));
        server->Publish("atlas", pack::Zip({{"atlas/star.png", png}}));
        server->Publish("junk", "no archive");
        server->Publish("../escaped", pack::Zip({{"red.png", png}}));
        Boot();
        server->Fetched.clear();
        bundles = G::AssetBundle();
    }

    /// The sprite's name, "none" or "failed".
    std::string Fetch(const std::string& bundle, const std::string& asset, bool async = false) {
        // Two callbacks would show as "red and failed", none as an empty text. They write to this
        // local, so a fetch has to end within the 0.2 seconds run below.
        std::vector<std::string> outcomes;
        const auto onSprite = [&](SpritePtr sprite) { outcomes.push_back(sprite ? sprite->Name() : "none"); };
        const auto onFailed = [&] { outcomes.push_back("failed"); };
        async ? bundles->FetchSpriteAsync(bundle, asset, onSprite, onFailed)
              : bundles->FetchSprite(bundle, asset, onSprite, onFailed);
        app->RunSeconds(0.2);
        return Strings::Join(outcomes, " and ");
    }

    AssetBundleManager* bundles;
};

TEST_F(AssetBundleTest, AMissingBundleIsDownloadedOnceAndLetGoAfterUse) {
    SpritePtr sprite;
    bundles->FetchSprite("LOGO", [&](SpritePtr fetched) { sprite = fetched; });
    ASSERT_TRUE(app->RunUntil([&] { return sprite != nullptr; }));
    // The bundle goes between 0.4 and 0.6 seconds after the fetch. The sprite in the caller's
    // hands must outlive it, and the later fetch reads the cached file without a second request.
    app->RunSeconds(0.4);
    EXPECT_TRUE(bundles->IsLoaded("logo"));
    app->RunSeconds(0.2);
    EXPECT_FALSE(bundles->IsLoaded("logo"));
    EXPECT_EQ(sprite->ToPicture().Width, 2);
    EXPECT_EQ(Fetch("logo", "logo", true), "logo");
    EXPECT_THAT(server->Fetched, ElementsAre("Android/logo"));
}

TEST_F(AssetBundleTest, EveryFetchEndsInExactlyOneCallback) {
    Files::Write(Application::PersistentDataPath() / "outside", server->Files["Android/circles"]);
    server->Files.erase("Android/logo");
    // The "atlas" bundle opens but has no "red", so it ends in a null sprite and not in a failure.
    // The file "outside" holds the same archive as "circles", so its path is what makes it fail.
    const std::pair<std::string, std::string> cases[] = {
        {"circles", "red"},       {"atlas", "none"},        {"junk", "failed"},
        {"unlisted", "failed"},   {"logo", "failed"},       {"capitals", "failed"},
        {"../escaped", "failed"}, {"../outside", "failed"}, {Application::PersistentDataPath() / "outside", "failed"},
    };
    for (const bool async : {false, true}) {
        for (const auto& [bundle, outcome] : cases) EXPECT_EQ(Fetch(bundle, "red", async), outcome) << bundle;
    }
    EXPECT_FALSE(Files::Exists(Application::PersistentDataPath() / "escaped"));
    EXPECT_THROW(bundles->FetchText("logo", nullptr), std::logic_error);
}

TEST_F(AssetBundleTest, ACachedBundleIsCheckedAgainstTheManifestOnceARun) {
    const Bytes older = pack::Zip({{"logo.png", Picture(3, 3).EncodePng()}});
    // This copy differs from the manifest and is downloaded again. The manifest has no entry for
    // "unlisted", so its cached copy is used as it is.
    Files::Write(DownloadEngine::GenerateDefaultTarget("logo"), older);
    Files::Write(DownloadEngine::GenerateDefaultTarget("unlisted"), server->Files["Android/circles"]);
    EXPECT_EQ(Fetch("logo", "logo"), "logo");
    EXPECT_EQ(Fetch("unlisted", "red"), "red");
    EXPECT_THAT(server->Fetched, ElementsAre("Android/logo"));

    // What changes on the disk later in the run is not looked at again.
    Files::Write(DownloadEngine::GenerateDefaultTarget("logo"), older);
    EXPECT_EQ(Fetch("logo", "logo"), "logo");
    EXPECT_THAT(server->Fetched, ElementsAre("Android/logo"));
}

TEST_F(AssetBundleTest, AtlasesAndGroupsStayUntilTheyAreReleased) {
    bundles->FetchSpriteFromAtlas("atlas", "star", [](SpritePtr star) { EXPECT_TRUE(star); });
    Fetch("circles", "red");
    // The group keeps "circles" for the two seconds, well past the usual release. UnloadBundle()
    // returns false at the end because the bundle went by itself once the group was unloaded.
    bundles->LoadAssetBundle("group", "circles");
    app->RunSeconds(2);
    EXPECT_TRUE(bundles->GetSpriteFromAtlas("atlas", "star"));
    EXPECT_TRUE(bundles->GetPrefab<Sprite>("circles", "red"));

    bundles->UnloadAssetBundle("group");
    app->RunSeconds(0.6);
    EXPECT_FALSE(bundles->UnloadBundle("circles", false));
}

TEST_F(AssetBundleTest, ALoadingScreenQueuesWhatIsMissingOrStale) {
    const std::vector<std::string> names{"LOGO", "Capitals", "unlisted"};
    // The 2 are the logo and its manifest file; the server has neither "capitals" nor "unlisted".
    // Later the logo alone is stale, so 1 is queued.
    EXPECT_EQ(G::GameDB()->DownloadAssetBundles(names), 2);
    G::Download()->StartDownload();
    app->RunSeconds(1);
    EXPECT_THAT(server->Fetched, ElementsAre("Android/logo", "Android/logo.manifest"));
    EXPECT_EQ(G::GameDB()->DownloadAssetBundles(names), 0);
    Files::Write(DownloadEngine::GenerateDefaultTarget("logo"), "stale");
    EXPECT_EQ(G::GameDB()->DownloadAssetBundles(names), 1);
}

}  // namespace
}  // namespace narvelle
