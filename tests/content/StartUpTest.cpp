// The start-up chain over real HTTP. It is all in this file because the server's header is slow to compile.
#include <httplib.h>

#include <mutex>
#include <thread>

#include "content/DownloadEngine.h"
#include "content/GameDBEngine.h"
#include "core/GameUtil.h"
#include "platform/base/Strings.h"
#include "support/GameTest.h"

namespace narvelle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Serves a copy of a `FakeServer`'s files on loopback, and can spoil the replies for one of them.
class LoopbackServer {
public:
    using Fault = std::function<void(httplib::Response&, const Bytes& content)>;

    LoopbackServer() : Port(_http.bind_to_any_port("127.0.0.1")) {
        // Each connection closes after one reply, so none stays open between two requests.
        _http.set_keep_alive_max_count(1);
        _http.Get("/Android/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            // Handlers run on the server's own threads while the test calls the methods below, so
            // the lock guards all the state they share.
            const std::scoped_lock lock(_mutex);
            const std::string name = request.matches[1];
            const Bytes& content = _files["Android/" + name];
            _fetched.push_back(name);
            // The name is compared first, so requests for other files don't use up faults. With
            // `times` at 1 the first request is spoilt and the second gets the real content.
            if (name == _spoilt && _faultsLeft-- > 0) return _fault(response, content);
            response.set_content(content, "application/octet-stream");
        });
        // Listening blocks, so it has a thread of its own. The constructor waits until the server
        // runs, so that no test sends a request too early.
        _thread = std::jthread([this] { _http.listen_after_bind(); });
        while (!_http.is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() { _http.stop(); }

    void Serve(const std::map<std::string, Bytes>& files) {
        const std::scoped_lock lock(_mutex);
        _files = files;
    }
    void Spoil(std::string name, int times, Fault fault) {
        const std::scoped_lock lock(_mutex);
        _spoilt = std::move(name);
        _faultsLeft = times;
        _fault = std::move(fault);
    }
    std::vector<std::string> TakeFetched() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_fetched, {});
    }

private:
    httplib::Server _http;
    std::mutex _mutex;
    std::map<std::string, Bytes> _files;
    std::vector<std::string> _fetched;
    std::string _spoilt;
    int _faultsLeft = 0;
    Fault _fault;
    // Declared after the state that the handlers use, so it is destroyed, and thereby joined,
    // before that state goes. The destructor's `stop` lets the thread end; without it the join
    // would wait forever.
    std::jthread _thread;

public:
    const int Port;
};

LoopbackServer::Fault Answer(int status, std::string body) {
    return [=](httplib::Response& response, const Bytes&) {
        response.status = status;
        response.set_content(body, "text/html");
    };
}

/// Promises the whole file, sends half of it and hangs up.
void CutOff(httplib::Response& response, const Bytes& content) {
    // The provider runs after the handler has returned and released the lock, so it captures a
    // copy of the content. For 100 bytes the first call sends 50; the next one comes with offset
    // 50, returns false and ends the connection.
    response.set_content_provider(content.size(), "text/plain", [=](size_t offset, size_t, httplib::DataSink& sink) {
        return offset == 0 && sink.write(content.data(), content.size() / 2);
    });
}

/// Promises the file and sends nothing until the client hangs up.
void Stall(httplib::Response& response, const Bytes& content) {
    // The client hangs up when its timeout of one second, set by the fixture, is over. Until then
    // this keeps one server thread busy.
    response.set_content_provider(content.size(), "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
        while (sink.is_writable()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return false;
    });
}

class StartUpTest : public GameTest {
protected:
    StartUpTest() {
        setup.Provide = nullptr;
        // `web` has a member initialiser, so the server already listens and its port is known
        // here.
        setup.Settings = Format(
            R"({"URLServerResourceFileProduction":"http://127.0.0.1:{}/", "NetworkTimeoutSeconds":1})", web->Port);
        db.Player.InitialMoney = 1;
        Publish();
    }

    /// Listens as a loading screen does. True when the content has arrived, false at the download-failed popup.
    bool Start() {
        // Subscribing has to follow the launch, since it concerns the download engine of the new
        // app.
        Launch();
        G::Download()->OnDownloadFailed.Subscribe(this, [this](DownloadObject* obj) {
            G::Download()->HaltDownload();
            failure = obj->Failed ? obj->ErrorMessage : "the item is not marked";
        });
        // The first attempt takes the same path as a later one: hand over the files, clear the
        // failure, resume and wait.
        return Retry();
    }
    bool Retry() {
        // Changes to the published files reach the loopback server only here, so a test can
        // prepare them in several steps. `web` is empty once a test has gone offline.
        if (web) web->Serve(server->Files);
        // A failure left from the last attempt would end the wait below at once.
        failure.reset();
        G::Download()->ResumeDownload();
        // Stops at whichever comes first, content or failure, and reports an error when neither
        // comes within the limit.
        EXPECT_TRUE(app->RunUntil([this] { return failure || G::GameDB()->Initialized(); }, 200));
        return G::GameDB()->Initialized();
    }
    void PublishMoney(double money) {
        db.Player.InitialMoney = money;
        Publish();
    }
    static double Money() { return G::GameDB()->DB()->Player.InitialMoney; }
    void EmptyCache() {
        // The app ends first, so nothing still uses the folder or writes into it while it is
        // removed.
        app.reset();
        std::filesystem::remove_all(setup.DataFolder);
    }

    // Optional, so that a test can shut the server down and play on offline.
    std::optional<LoopbackServer> web{std::in_place};
    std::optional<std::string> failure;
};

TEST_F(StartUpTest, TransfersOnlyWhatHasChangedAndStartsOfflineFromTheCache) {
    ASSERT_TRUE(Start());
    EXPECT_THAT(web->TakeFetched(), ElementsAre("Bootup.json", "ProjectResource.json", "GameDB.json", "en.json"));
    ASSERT_TRUE(Start());
    EXPECT_THAT(web->TakeFetched(), ElementsAre("Bootup.json"));
    // A new amount changes the database and with it the manifest that holds its checksum, but not
    // the texts, so en.json isn't fetched again.
    PublishMoney(2);
    ASSERT_TRUE(Start());
    EXPECT_THAT(web->TakeFetched(), ElementsAre("Bootup.json", "ProjectResource.json", "GameDB.json"));

    web.reset();
    ASSERT_TRUE(Start());
    EXPECT_EQ(Money(), 2);
    EmptyCache();
    EXPECT_FALSE(Start());
}

TEST_F(StartUpTest, WrongEmptyAndCutOffRepliesNeverReplaceTheCache) {
    // Apart from the 500, these replies come with a success status, so the status alone can't show
    // that they are wrong.
    const LoopbackServer::Fault faults[] = {Answer(200, "<html>Log in to our hotel</html>"), Answer(200, "{}"),
                                            Answer(200, ""), Answer(500, "{}"), CutOff};
    for (const char* name : {"Bootup.json", "ProjectResource.json", "GameDB.json"}) {
        for (const auto& fault : faults) {
            SCOPED_TRACE(Format("{}, fault {}", name, &fault - faults));
            EmptyCache();
            PublishMoney(1);
            // Four faults are enough for a start without a cache to give up; the retry then gets
            // the real file.
            web->Spoil(name, 4, fault);
            ASSERT_FALSE(Start());
            ASSERT_TRUE(Retry());

            PublishMoney(2);
            // The same fault now meets a filled cache. The start succeeds with the old amount of
            // 1, which shows that neither the spoilt reply nor a part of the new content was taken
            // over.
            web->Spoil(name, 4, fault);
            ASSERT_TRUE(Start());
            EXPECT_EQ(Money(), 1);
        }
    }
}

TEST_F(StartUpTest, AStalledReplyIsGivenUpAndTriedAgain) {
    // The single fault is used up by the first request, so Bootup.json appears twice in the list.
    web->Spoil("Bootup.json", 1, Stall);
    ASSERT_TRUE(Start());
    EXPECT_THAT(web->TakeFetched(),
                ElementsAre("Bootup.json", "Bootup.json", "ProjectResource.json", "GameDB.json", "en.json"));
}

TEST_F(StartUpTest, ContentThatCannotBeUsedEndsInThePopupAndTheRetryFindsItsRepair) {
    // Publishes a manifest together with a `Bootup` that has the matching checksum. The text thus
    // passes that check and fails only when it is parsed or its name is used. The last case below
    // changes the database alone and so fails at the checksum.
    const auto offerManifest = [this](const Bytes& text, const std::string& name = "ProjectResource.json") {
        server->Files["Android/ProjectResource.json"] = text;
        server->Files["Android/Bootup.json"] =
            Bootup{{}, {{}, "Android/ProjectResource.json", name, GameUtil::GenCRC32(text)}}.ToString();
    };
    const std::pair<Action, const char*> cases[] = {
        {[&] { offerManifest("[oops"); }, "Failed to parse JSON : "},
        {[&] { offerManifest("{}"); }, "Failed to parse JSON : Resource GameDB.json not found!!!"},
        {[&] { offerManifest("{}", "../escaped"); }, "no usable ProjectResource"},
        {[&] { server->Publish("GameDB.json", R"({"Stories":[{"Id":"x"}]})"); }, "Failed to parse JSON : Stories[0]"},
        {[&] { server->Files["Android/GameDB.json"] = "{}"; }, "Invalid CRC32"},
    };
    double money = 10;
    for (const auto& [spoil, message] : cases) {
        EmptyCache();
        spoil();
        ASSERT_FALSE(Start()) << message;
        EXPECT_THAT(*failure, HasSubstr(message));
        // Nothing was repaired, so trying again must lead back to the popup and not to a
        // half-loaded game.
        ASSERT_FALSE(Retry());
        // The amount grows from case to case, 11 for the first, so finding it proves that the
        // repaired database was loaded. Publishing also puts correct files back for the next case.
        PublishMoney(++money);
        ASSERT_TRUE(Retry()) << message;
        EXPECT_EQ(Money(), money);
    }
}

TEST_F(StartUpTest, CrcsAndTheDatabasesNameMayHaveAnyLetterCase) {
    Bytes& manifest = server->Files["Android/ProjectResource.json"];
    // `manifest` refers to the served file itself, so the checksum has to be computed after this
    // change.
    manifest = Strings::Replace(manifest, R"("FileName":"GameDB.json")", R"("FileName":"gamedb.JSON")");
    const std::string crc = Strings::ToUpper(GameUtil::GenCRC32(manifest));
    // A checksum made of digits alone would look the same in both cases and the test would prove
    // nothing.
    ASSERT_NE(crc, Strings::ToLower(crc));
    server->Files["Android/Bootup.json"] = Bootup{{}, {{}, "Android/ProjectResource.json", "list", crc}}.ToString();
    ASSERT_TRUE(Start());
    EXPECT_EQ(Money(), 1);
}

}  // namespace
}  // namespace narvelle
