/*
 * Runs a real LocalServer on a temporary folder and talks to it over HTTP, through WebRequest or
 * raw sockets. The content folder is served as plain files, while the game server answers JSON
 * messages under its own address. The helpers build on each other: Envelope wraps a body with the
 * key, Post sends it and Finish runs the app until the answer is there. Refused content shows as
 * an HTTP status, a refused message mostly as the ResponseCode in the reply, which CodeOf reads.
 */
#include "server/LocalServer.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/net/WebRequest.h"
#include "server/Exchange.h"
#include "support/AppTest.h"

namespace narvelle::server {
namespace {

using testing::HasSubstr;

class LocalServerTest : public AppTest {
protected:
    // The app has to run for the request to get done. One that exceeds the limit of 60 fails the
    // test but is still returned.
    WebRequest Finish(WebRequest request) {
        EXPECT_TRUE(app->RunUntil([&] { return request.IsDone(); }, 60));
        return request;
    }

    std::string Post(const std::string& service, const std::string& request) {
        return Finish(WebRequest::Post(server.ApiUrl() + "/" + service, request)).Body();
    }

    // The body goes in as JSON text without quotes, so a caller passes an object or null, not
    // plain words.
    std::string Envelope(const std::string& type, const std::string& body) const {
        return Format(R"({"RequestToken":"{}","MessageType":"{}","MessageBody":{} })", server.ApiKey(), type, body);
    }

    std::string Send(const std::string& service, const std::string& type, const std::string& body = "null") {
        return Post(service, Envelope(type, body));
    }

    static ResponseCode CodeOf(const std::string& reply) {
        return ResponseCode(JsonDocument(reply).Root().Find("ResponseCode").value().AsInteger());
    }

    /// Returns the new account's id.
    std::string Register(const std::string& name) {
        const JsonDocument reply(
            Send("User", "register", Format(R"({"UserName":"{}","Password":"open-sesame"})", name)));
        return reply.Root().Find("MessageBody").value().Find("UserId").value().AsString();
    }

    // The default password is the one that Register sends, so a bare name logs in an account made
    // there.
    std::string Login(const std::string& name, const std::string& password = "open-sesame") {
        return Send("User", "login", Format(R"({"UserName":"{}","Password":"{}"})", name, password));
    }

    // What is added must begin with a comma, as it follows the two fields already there.
    std::string SendFor(const std::string& user, const std::string& service, const std::string& type,
                        const std::string& more = "") {
        return Send(service, type, Format(R"({"UserId":"{}","AccountType":"Facebook"{} })", user, more));
    }

    /// Sends the bytes as they stand and returns all that the server answers before it closes the connection.
    std::string Converse(const std::string& request) const {
        // Plain sockets let a test announce a body that it then does not send.
        const int connection = socket(AF_INET, SOCK_STREAM, 0);
        // Bounds the wait on a server that goes on reading instead of answering.
        const timeval patience{.tv_sec = 60, .tv_usec = 0};
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(server.Port()), .sin_addr = {}, .sin_zero = {}};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        std::string reply;
        // MSG_NOSIGNAL turns a connection that the server has closed into a failed send, where
        // SIGPIPE would end the test program. A failed connect or a partial send gives an empty
        // reply.
        if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
            send(connection, request.data(), request.size(), MSG_NOSIGNAL) == std::ssize(request)) {
            char buffer[4096];
            // recv gives 0 when the server closes and -1 on an error or after the 60 seconds; both
            // end the loop and keep what has arrived.
            for (ssize_t got = 0; (got = recv(connection, buffer, sizeof buffer, 0)) > 0;) reply.append(buffer, got);
        }
        close(connection);
        return reply;
    }

    // Called from the initialiser of server, so the files exist before the server starts.
    // private.txt lies beside the content folder, where no request may reach it.
    Path MakeContent() const {
        Files::Write(folder / "content/Android/Bootup.json", "{}");
        Files::Write(folder / "private.txt", "private");
        return folder / "content";
    }

    LocalServer server{{.ContentFolder = MakeContent(), .DatabaseFile = folder / "server/game.db"}};
};

TEST_F(LocalServerTest, ServesTheContentFolderAndNothingAboveIt) {
    EXPECT_EQ(Finish(WebRequest::Get(server.ContentUrl() + "/Android/Bootup.json?time=1")).Body(), "{}");
    EXPECT_EQ(Finish(WebRequest::Get(server.ContentUrl() + "/missing")).Status(), 404);
    // %2f is an escaped slash, so the path names the private.txt that does exist one level up; it
    // gets the same 404 as a missing file.
    EXPECT_EQ(Finish(WebRequest::Get(server.ContentUrl() + "/..%2fprivate.txt")).Status(), 404);
}

TEST_F(LocalServerTest, ServesOnlyRegularFilesWhoseRealPathIsInsideTheContentFolder) {
    Files::Write(folder / "outside/secret.txt", "secret");
    // These two links lead out of the content folder and must give 404; the two after them stay
    // within it and must be served. A relative target counts from the folder of the link, so
    // Again.json is the Bootup.json beside it.
    std::filesystem::create_symlink(folder / "private.txt", folder / "content/private.txt");
    std::filesystem::create_directory_symlink(folder / "outside", folder / "content/outside");
    std::filesystem::create_symlink("Bootup.json", folder / "content/Android/Again.json");
    std::filesystem::create_directory_symlink("Android", folder / "content/Linked");

    const std::pair<std::string, int> kCases[] = {
        {"/private.txt", 404},        {"/outside/secret.txt", 404},  {"/Android/Again.json", 200},
        {"/Linked/Bootup.json", 200}, {"/Android/Bootup.json", 200},
    };
    for (const auto& [path, status] : kCases) {
        const WebRequest reply = Finish(WebRequest::Get(server.ContentUrl() + path));
        EXPECT_EQ(reply.Status(), status) << path;
        EXPECT_EQ(reply.Body() == "{}", status == 200) << path;
    }
}

TEST_F(LocalServerTest, ARequestForMoreThanOneRangeIsRefused) {
    std::string many = "bytes=0-";
    for (int i = 1; i < 2'690; ++i) many += ",0-";
    // The file is the two bytes {}, so bytes=1- is its closing brace and bytes=0-0 its opening
    // one. Two ranges are refused even though both lie within the file.
    const std::tuple<std::string, int, std::string> kCases[] = {
        {"bytes=1-", 206, "}"},
        {"bytes=0-0", 206, "{"},
        {"bytes=0-0,1-1", 416, ""},
        {many, 416, ""},
    };
    for (const auto& [range, status, body] : kCases) {
        const WebRequest reply =
            Finish(WebRequest::Get(server.ContentUrl() + "/Android/Bootup.json", {{"Range", range}}));
        EXPECT_EQ(reply.Status(), status) << range.substr(0, 40);
        EXPECT_TRUE(reply.Body() == body) << range.substr(0, 40) << ": " << reply.Body().size() << " bytes";
    }
    EXPECT_EQ(
        Finish(WebRequest::Post(server.ApiUrl() + "/User", Envelope("fetch", "null"), {{"Range", many}})).Status(),
        416);
}

TEST_F(LocalServerTest, ABodyThatNoRouteTakesIsRefusedBeforeItIsSent) {
    // Only the head goes: a server that read the body would wait for it and answer otherwise.
    const std::pair<std::string, std::string> kCases[] = {
        {"POST /nothing", "Content-Length: 1073741824"},
        {"POST /nothing", "Transfer-Encoding: chunked"},
        {"POST /api/User/more", "Content-Length: 1073741824"},
        {"PUT /Android/Bootup.json", "Content-Length: 1073741824"},
        {"DELETE /api/User", "Content-Length: 1073741824"},
        {"POST /nothing", "Content-Length: 1073741824\r\nExpect: 100-continue"},
    };
    // 1073741824 bytes are 1 GiB, of which none follows. The empty line ends the head, and the 404
    // has to come on the strength of that alone.
    for (const auto& [request, headers] : kCases) {
        EXPECT_THAT(Converse(request + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n\r\n"),
                    testing::StartsWith("HTTP/1.1 404 "))
            << request << '\n'
            << headers;
    }
    // The game server still asks for its body.
    EXPECT_THAT(Converse("POST /api/User HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n"
                         "Expect: 100-continue\r\n\r\n{}"),
                testing::StartsWith("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\n"));
}

TEST_F(LocalServerTest, AccountsSurviveARestartAndOnlyHashesAreStored) {
    const std::string ann = Register("ann");
    server.Stop();
    EXPECT_EQ(Login("ann"), "");
    server.Start();

    EXPECT_THAT(Login("ann"), HasSubstr(ann));
    EXPECT_EQ(CodeOf(Login("ann", "guess")), ResponseCode::WrongPassword);
    EXPECT_EQ(CodeOf(Login("bob")), ResponseCode::UnknownAccount);
    // A name with a quote and SQL words is looked up as text, so it is as unknown as bob.
    EXPECT_EQ(CodeOf(Login("' OR 1=1 --")), ResponseCode::UnknownAccount);
    EXPECT_EQ(CodeOf(Send("User", "register", R"({"UserName":"ann","Password":"x"})")), ResponseCode::NameTaken);
    // Goes through the whole folder, since a database may keep recent writes in files beside
    // game.db.
    for (const auto& file : std::filesystem::directory_iterator(folder / "server")) {
        EXPECT_EQ(Files::Read(file).find("open-sesame"), std::string::npos) << file;
    }
}

TEST_F(LocalServerTest, TheGameServerAloneCanBeAwayOrRefuseWhileTheContentIsServed) {
    const std::string id = Register("ann");
    // Away leaves the reply empty, while Refusing still answers, with the code Maintenance.
    server.SetGameServerMode(GameServerMode::Away);
    EXPECT_EQ(Login("ann"), "");
    server.SetGameServerMode(GameServerMode::Refusing);
    EXPECT_EQ(CodeOf(Login("ann")), ResponseCode::Maintenance);
    EXPECT_EQ(CodeOf(Send("CharacterVote", "fetch")), ResponseCode::Maintenance);
    EXPECT_EQ(Finish(WebRequest::Get(server.ContentUrl() + "/Android/Bootup.json")).Body(), "{}");

    // Starting the whole server brings the game server back.
    server.Stop();
    server.Start();
    EXPECT_THAT(Login("ann"), HasSubstr(id));
}

TEST_F(LocalServerTest, APortInUseIsAnError) {
    EXPECT_THROW(LocalServer({.DatabaseFile = folder / "other.db", .Port = server.Port()}), std::runtime_error);
}

TEST_F(LocalServerTest, BadRequestsAreRefusedAndChangeNothing) {
    // Left without its closing brace, so a case can add a field before closing it.
    const std::string account = R"({"UserName":"eve","Password":"open-sesame")";
    // The 50,000 brackets could nest deeper than the stack of a recursive reader bears, and the
    // 2,000,000 spaces follow a message that is otherwise valid, so their length alone is refused.
    // The last case is complete but for its key.
    const std::pair<std::string, ResponseCode> kCases[] = {
        {"", ResponseCode::Malformed},
        {"[1, 2", ResponseCode::Malformed},
        {std::string(50'000, '['), ResponseCode::Malformed},
        {Envelope("register", "null"), ResponseCode::Malformed},
        {Envelope("register", R"({"UserName":"eve","Password":""})"), ResponseCode::Malformed},
        {Envelope("register", account + R"(,"DisplayName":[]})"), ResponseCode::Malformed},
        {Envelope("register", account + "}") + std::string(2'000'000, ' '), ResponseCode::Malformed},
        {Envelope("enrol", account + "}"), ResponseCode::UnknownMessage},
        {R"({"RequestToken":"x","MessageType":"register","MessageBody":)" + account + "}}", ResponseCode::WrongApiKey},
    };
    for (const auto& [request, code] : kCases) EXPECT_EQ(CodeOf(Post("User", request)), code) << request.substr(0, 200);
    // eve is unknown afterwards, so none of the refused registrations left an account behind.
    EXPECT_EQ(CodeOf(Login("eve")), ResponseCode::UnknownAccount);
}

TEST_F(LocalServerTest, AnInvitedFriendWhoPlaysIsRewardedOnceForUpToTwentyFriends) {
    const std::string ann = Register("ann");
    SendFor(ann, "User", "connectAccount", R"(,"AccountId":"1","Email":"ann@example.org")");
    // The list names 2 twice but counts it once, so two are invited.
    EXPECT_THAT(SendFor(ann, "Invite", "invite", R"(,"AccountIdList":["2","3","2"])"), HasSubstr(R"("Invited":2)"));
    EXPECT_THAT(SendFor(ann, "Invite", "fetchReward"), HasSubstr(R"("RewardType":0)"));

    SendFor(Register("bob"), "User", "connectAccount", R"(,"AccountId":"2","Email":"bob@example.org")");
    EXPECT_THAT(SendFor(ann, "Invite", "fetchReward"), HasSubstr(R"("RewardType":1,"RewardValue":5)"));
    EXPECT_THAT(SendFor(ann, "Invite", "fetchReward"), HasSubstr(R"("RewardType":0)"));
    EXPECT_THAT(Login("ann"), HasSubstr(R"("InviteData":{"TotalInvited":2,"TotalPlayed":1,"TotalCounted":1})"));

    // Twenty-one more friends join: nineteen of them are paid for, and the others never.
    std::string friends;
    // Ids 10 to 30 are 21 friends. One of the twenty places went to bob, so 19 are paid, 19 * 5 =
    // 95. They connect before ann invites them and still count.
    for (int id = 10; id < 31; ++id) {
        friends += Format(R"({}"{}")", friends.empty() ? "" : ",", id);
        SendFor(Register(Format("friend{}", id)), "User", "connectAccount",
                Format(R"(,"AccountId":"{}","Email":"{}@example.org")", id, id));
    }
    SendFor(ann, "Invite", "invite", R"(,"AccountIdList":[)" + friends + "]");
    EXPECT_THAT(SendFor(ann, "Invite", "fetchReward"), HasSubstr(R"("RewardType":1,"RewardValue":95)"));
    // carl was invited at the start but connects after the limit of 20 is reached, so he earns ann
    // nothing.
    SendFor(Register("carl"), "User", "connectAccount", R"(,"AccountId":"3","Email":"carl@example.org")");
    EXPECT_THAT(SendFor(ann, "Invite", "fetchReward"), HasSubstr(R"("RewardType":0)"));
    EXPECT_THAT(Login("ann"), HasSubstr(R"("TotalCounted":20})"));

    SendFor(ann, "Invite", "resetInvite");
    EXPECT_THAT(Login("ann"), HasSubstr(R"("InviteData":null)"));
    SendFor(ann, "User", "disconnectAccount");
    EXPECT_THAT(Login("ann"), HasSubstr(R"("Accounts":[])"));
}

TEST_F(LocalServerTest, RatingsAddUpAndTellEachPlayerTheirOwn) {
    for (const char* name : {"ann", "bob"}) Register(name);
    Send("StoryRate", "rate", R"({"StoryId":1,"UserName":"ann","Rate":1})");
    // ann's second rating replaces her first: the total is 5 + 2 = 7, and 7 / 2 players = 3.5.
    // bob's 6 is refused and leaves his 2.
    Send("StoryRate", "rate", R"({"StoryId":1,"UserName":"ann","Rate":5})");
    Send("StoryRate", "rate", R"({"StoryId":1,"UserName":"bob","Rate":2})");
    EXPECT_EQ(CodeOf(Send("StoryRate", "rate", R"({"StoryId":1,"UserName":"bob","Rate":6})")), ResponseCode::Malformed);

    EXPECT_THAT(Send("StoryRate", "fetch", R"({"StoryId":1,"UserName":"bob"})"),
                HasSubstr(R"({"StoryId":1,"TotalRate":7.0,"Rate":2.0,"UserRate":3.5,)"
                          R"("StoryUserRateList":[{"StoryId":1,"UserName":"bob","Rate":2.0}]})"));
    // Without ratings the average is 0, not a division by zero; it is written without a decimal,
    // which the comparison of text depends on.
    EXPECT_THAT(Send("CharacterRate", "fetch", R"({"CharacterId":1,"UserName":"bob"})"),
                HasSubstr(R"({"CharacterId":1,"TotalRate":0.0,"Rate":0.0,"UserRate":0,"CharacterUserRateList":[]})"));
}

TEST_F(LocalServerTest, AVoteThatArrivesLateDoesNotLowerTheCount) {
    // The count 3 arrives after 6, and both replies have to say 6: the highest is kept, neither
    // the latest nor the sum of 9.
    for (const int count : {6, 3}) {
        EXPECT_THAT(
            Send("CharacterVote", "vote",
                 Format(R"({"CharacterId":1,"VoteId":2,"VotingPeriodeId":0,"NumOfVote":{},"VoteTime":6.3e17})", count)),
            HasSubstr(R"({"Id":"1","CharacterId":1,"VoteId":2,"VotingPeriodeId":0,"NumOfVote":6,)"));
        Send("CharacterVote", "voteByChapter", Format(R"({"CharacterId":1,"ChapterId":4,"NumOfVote":{} })", count));
    }
    // The time was sent as 6.3e17 and comes back as a whole number without an exponent.
    EXPECT_THAT(Send("CharacterVote", "fetch"), HasSubstr(R"("NumOfVote":6,"VoteTime":630000000000000000}])"));
    EXPECT_THAT(Send("CharacterVote", "fetchByChapter"),
                HasSubstr(R"([{"Id":"1","CharacterId":1,"ChapterId":4,"NumOfVote":6}])"));
}

}  // namespace
}  // namespace narvelle::server
