/*
 * Runs the download engine against a fake server through queued and direct transfers, checksums,
 * retries, cached copies, halts and timeouts; the last test covers the separate request manager.
 * The fixture records each completion in `events` and the server records requests in `Fetched`, so
 * the two together show what was downloaded and what came from the disk. Queue() just adds an
 * object: a transfer begins with StartDownload(), and one from the server needs app time to end.
 */
#include "content/DataManager.h"
#include "content/DownloadEngine.h"
#include "content/DownloadManager.h"
#include "core/GameUtil.h"
#include "core/Util.h"
#include "platform/base/Time.h"
#include "support/GameTest.h"

namespace narvelle {
namespace {

using testing::ElementsAre;

/// The download engine alone.
class DownloadTest : public GameTest {
protected:
    void SetUp() override {
        // Set before the restart, since the engine puts the clock's time into its URLs and a test
        // expects exactly 20240506070809 there.
        startTime = DateTime(2024, 5, 6, 7, 8, 9);
        AppTest::Restart();
        engine = G::Download();
        engine->OnDownloadCompleted.Subscribe(
            this, [this](DownloadObject* obj) { events.push_back(obj->Name + (obj->Failed ? " failed" : " done")); });
        engine->OnAllDownloadCompleted.Subscribe(this, [this] { events.push_back("all"); });
        server->Files = {{"a", "abc"}, {"b", "other"}, {"empty", ""}};
    }

    static std::string Url(const std::string& name) { return Format("{}/{}", FakeServer::kContentUrl, name); }
    DownloadObjectPtr Queue(const std::string& name, const std::string& crc = "") {
        auto obj = std::make_shared<DownloadObject>(Url(name), folder / name, crc);
        engine->AddDownloadObject(obj);
        return obj;
    }
    void RunQueue() {
        engine->StartDownload();
        app->RunSeconds(1);
    }

    DownloadEngine* engine;
    std::vector<std::string> events;
};

TEST_F(DownloadTest, StoresTheQueueInOrderAndEachFileOnce) {
    // The sum is the CRC-32 of "abc". When the queue reaches "a" again, the stored file matches it
    // and no request is made, so 2 of 3 objects count as downloaded. RunQueue() starts the queue a
    // second time, which must not begin it anew.
    const auto first = Queue("a", "352441c2");
    Queue("b");
    Queue("a", "352441c2");
    EXPECT_THROW(engine->AddDownloadObject(first), std::logic_error);
    engine->StartDownload();
    RunQueue();
    EXPECT_THAT(events, ElementsAre("a done", "b done", "a done", "all"));
    EXPECT_THAT(server->Fetched, ElementsAre("a", "b"));
    EXPECT_EQ(std::pair(engine->TotalDownloaded(), engine->TotalDownload()), std::pair(2, 3));
    EXPECT_EQ(Files::Read(folder / "b"), "other");
}

TEST_F(DownloadTest, ABadReplyIsTriedFourTimesAndNeverStored) {
    // Sums are compared as text here, so the right one in capitals fails. A wrong sum, an empty
    // reply and a 404 each get a first try and three more.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"a", "352441C2", "Invalid CRC32 => 352441C2 != 352441c2 : 3"},
        {"empty", "", "No Result"},
        {"missing", "", "[404, 1, HTTP/1.1 404, 9] There are some error on the server!"},
    };
    for (const auto& [name, crc, message] : cases) {
        server->Fetched.clear();
        const auto obj = Queue(name, crc);
        RunQueue();
        EXPECT_TRUE(obj->Failed);
        EXPECT_EQ(obj->ErrorMessage, message);
        EXPECT_EQ(server->Fetched.size(), 4u);
        EXPECT_FALSE(Files::Exists(obj->Target));
    }
}

TEST_F(DownloadTest, FallsBackOnAStaleCopyOrHaltsUntilTheRetry) {
    // Halting in the handler keeps "b" in the queue, so "all" is not raised until it has
    // succeeded. The stale copy of "a" counts as done despite its wrong sum. Four requests for
    // "a", four for "b" and four for "b" after the first resume make 12.
    engine->OnDownloadFailed.Subscribe(this, [this] { engine->HaltDownload(); });
    server->ContentOnline = false;
    Files::Write(folder / "a", "stale");
    const auto cached = Queue("a", "352441c2");
    Queue("b");
    RunQueue();
    EXPECT_EQ(cached->Results, "stale");
    EXPECT_EQ(cached->ErrorMessage, "Download failed but load from cache is succeeded...");
    engine->ResumeDownload();
    app->RunSeconds(1);
    EXPECT_EQ(server->Fetched.size(), 12u);

    server->ContentOnline = true;
    engine->ResumeDownload();
    app->RunSeconds(1);
    EXPECT_THAT(events, ElementsAre("a done", "b failed", "b failed", "b done", "all"));
}

TEST_F(DownloadTest, OnlyATransferThatStandsStillTimesOut) {
    std::shared_ptr<HttpExchange> held;
    // Holds the first request without an answer and lets later ones through, so the try after the
    // timeout succeeds.
    server->Intercept = [&](const auto& exchange) { return !held && (held = exchange); };
    int reports = 0;
    double timedOutAt = 0;
    engine->OnDownloading.Subscribe(this, [&] { ++reports; });
    engine->OnTimeout.Subscribe(this, [&] { timedOutAt = Time::Now(); });
    Queue("a");
    engine->StartDownload();
    EXPECT_EQ(held->Url, Url("a?time=20240506070809"));
    app->RunSeconds(200);
    // A report each half second makes 400 in 200 seconds. The progress made at 200 starts the 300
    // seconds of patience again, so the timeout comes at 500 and not at 300.
    EXPECT_NEAR(reports, 400, 15);
    held->Progress = 0.5;
    app->RunSeconds(310);
    EXPECT_NEAR(timedOutAt, 500, 0.2);
    EXPECT_TRUE(held->Aborted);
    EXPECT_THAT(events, ElementsAre("a done", "all"));
}

TEST_F(DownloadTest, ADirectTransferLeavesTheQueueAlone) {
    Queue("b");
    EXPECT_EQ(engine->Download(Url("a")), "abc");
    // A sum in capitals is accepted for a resource entry, unlike in the queue. The second round
    // finds the stored file up to date and passes null to the callback, hence false.
    const ResourceFile entry{{}, Url("a"), "a", "352441C2"};
    std::vector<bool> gotItem;
    for (int twice = 0; twice < 2; ++twice) {
        engine->Download(&entry, [&](DownloadObject* obj) { gotItem.push_back(obj); });
        app->RunSeconds(1);
    }
    EXPECT_THAT(gotItem, ElementsAre(true, false));
    EXPECT_THAT(events, ElementsAre("a done", "a done"));
    EXPECT_EQ(engine->DownloadObjectList().size(), 1u);
    EXPECT_EQ(engine->TotalDownloaded(), 0);
}

TEST_F(DownloadTest, LocalFilesAreReadWithinTheCallAndAMissingOneCannotHangIt) {
    // The handler neither halts nor resumes, so the queue must get past the absent file by itself.
    // No app time is run, so both outcomes have to come within StartDownload().
    engine->OnDownloadFailed.Subscribe(this, [] {});
    Files::Write(folder / "local", "bytes");
    for (const char* name : {"local", "absent"}) {
        engine->AddDownloadObject(std::make_shared<DownloadObject>(folder / name, folder / "copy" / name));
    }
    engine->StartDownload();
    EXPECT_THAT(events, ElementsAre("local done", "absent failed"));
    EXPECT_EQ(Files::Read(folder / "copy/local"), "bytes");
}

TEST_F(DownloadTest, ANameThatLeadsOutOfTheCacheIsRefused) {
    // Names that climb out, an empty one and an absolute one are refused before a request is sent.
    // The queue reports this with false, GenerateDefaultTarget() by throwing.
    const std::string names[] = {"../escaped", "a/../../escaped", "", folder / "escaped"};
    for (const std::string& name : names) {
        const ResourceFile entry{{}, Url("a"), name, ""};
        EXPECT_FALSE(engine->AddDownloadObjectFromResource(&entry));
        engine->Download(&entry);
        EXPECT_THROW(DownloadEngine::GenerateDefaultTarget(name), FileError);
    }
    EXPECT_TRUE(server->Fetched.empty());
}

TEST_F(DownloadTest, TheRequestManagerRetriesAndItsFilesCanBeStored) {
    auto* manager = DownloadManager::Instance();
    manager->OnDownloadFinished.Subscribe(this, [this](Request* request, bool success) {
        events.push_back(Format("{} {}", success, request->countFailed));
        if (success) StartRoutine(DataManager::OnBundleDownloaded(request));
    });
    server->Files["AssetBundles/Android/good"] = server->Files["AssetBundles/Android/bad"] = "abc";
    // Swallows the first request, that of "good", which therefore fails once and ends as "True 1".
    // The sum of "bad" never matches, so it gives up after four failures. "True 0" is "missing":
    // success there means that a reply came, and no file is stored for it.
    server->Intercept = [unanswered = 1](const auto&) mutable { return unanswered-- > 0; };
    Request* good = manager->DownloadBundle({{}, "good", "352441c2"}, {});
    Request* bad = manager->DownloadBundle({{}, "bad", "00000000"}, {});
    manager->DownloadFile("missing", Url("missing"), {});
    app->RunSeconds(31);
    while (good->isActive) app->RunFrames();
    EXPECT_THAT(events, ElementsAre("True 0", "False 4", "True 1"));
    EXPECT_FALSE(bad->isActive);
    // A finished request is free to be used again, so the manager hands out the same object.
    EXPECT_EQ(manager->GetAvailableRequest(), good);
    EXPECT_THAT(*Util::GetFilesFullnameInFolder(Util::GetPersistentDataPathByPlatform()),
                ElementsAre(Util::GetPersistentDataPathWithFilename("good")));
}

}  // namespace
}  // namespace narvelle
