#include "server/LocalServer.h"

#include "platform/net/WebRequest.h"
#include "server/Exchange.h"
#include "support/AppTest.h"

namespace narvelle::server {
namespace {

using testing::HasSubstr;

class LocalServerTest : public AppTest {
protected:
    WebRequest Finish(WebRequest request) {
        EXPECT_TRUE(app->RunUntil([&] { return request.IsDone(); }, 60));
        return request;
    }

    std::string Post(const std::string& service, const std::string& request) {
        return Finish(WebRequest::Post(server.ApiUrl() + "/" + service, request)).Body();
    }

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

    std::string Login(const std::string& name, const std::string& password = "open-sesame") {
        return Send("User", "login", Format(R"({"UserName":"{}","Password":"{}"})", name, password));
    }

    std::string SendFor(const std::string& user, const std::string& service, const std::string& type,
                        const std::string& more = "") {
        return Send(service, type, Format(R"({"UserId":"{}","AccountType":"Facebook"{} })", user, more));
    }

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
    EXPECT_EQ(Finish(WebRequest::Get(server.ContentUrl() + "/..%2fprivate.txt")).Status(), 404);
}

TEST_F(LocalServerTest, AccountsSurviveARestartAndOnlyHashesAreStored) {
    const std::string ann = Register("ann");
    server.Stop();
    EXPECT_EQ(Login("ann"), "");
    server.Start();

    EXPECT_THAT(Login("ann"), HasSubstr(ann));
    EXPECT_EQ(CodeOf(Login("ann", "guess")), ResponseCode::WrongPassword);
    EXPECT_EQ(CodeOf(Login("bob")), ResponseCode::UnknownAccount);
    EXPECT_EQ(CodeOf(Login("' OR 1=1 --")), ResponseCode::UnknownAccount);
    EXPECT_EQ(CodeOf(Send("User", "register", R"({"UserName":"ann","Password":"x"})")), ResponseCode::NameTaken);
    for (const auto& file : std::filesystem::directory_iterator(folder / "server")) {
        EXPECT_EQ(Files::Read(file).find("open-sesame"), std::string::npos) << file;
    }
}

TEST_F(LocalServerTest, TheGameServerAloneCanBeAwayOrRefuseWhileTheContentIsServed) {
    const std::string id = Register("ann");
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
    const std::string account = R"({"UserName":"eve","Password":"open-sesame")";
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
    EXPECT_EQ(CodeOf(Login("eve")), ResponseCode::UnknownAccount);
}

TEST_F(LocalServerTest, AnInvitedFriendWhoPlaysIsRewardedOnceForUpToTwentyFriends) {
    const std::string ann = Register("ann");
    SendFor(ann, "User", "connectAccount", R"(,"AccountId":"1","Email":"ann@example.org")");
    EXPECT_THAT(SendFor(ann, "Invite", "invite", R"(,"AccountIdList":["2","3","2"])"), HasSubstr(R"("Invited":2)"));
    EXPECT_THAT(SendFor(ann, "Invite", "fetchReward"), HasSubstr(R"("RewardType":0)"));

    SendFor(Register("bob"), "User", "connectAccount", R"(,"AccountId":"2","Email":"bob@example.org")");
    EXPECT_THAT(SendFor(ann, "Invite", "fetchReward"), HasSubstr(R"("RewardType":1,"RewardValue":5)"));
    EXPECT_THAT(SendFor(ann, "Invite", "fetchReward"), HasSubstr(R"("RewardType":0)"));
    EXPECT_THAT(Login("ann"), HasSubstr(R"("InviteData":{"TotalInvited":2,"TotalPlayed":1,"TotalCounted":1})"));

    // Twenty-one more friends join: nineteen of them are paid for, and the others never.
    std::string friends;
    for (int id = 10; id < 31; ++id) {
        friends += Format(R"({}"{}")", friends.empty() ? "" : ",", id);
        SendFor(Register(Format("friend{}", id)), "User", "connectAccount",
                Format(R"(,"AccountId":"{}","Email":"{}@example.org")", id, id));
    }
    SendFor(ann, "Invite", "invite", R"(,"AccountIdList":[)" + friends + "]");
    EXPECT_THAT(SendFor(ann, "Invite", "fetchReward"), HasSubstr(R"("RewardType":1,"RewardValue":95)"));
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
    Send("StoryRate", "rate", R"({"StoryId":1,"UserName":"ann","Rate":5})");
    Send("StoryRate", "rate", R"({"StoryId":1,"UserName":"bob","Rate":2})");
    EXPECT_EQ(CodeOf(Send("StoryRate", "rate", R"({"StoryId":1,"UserName":"bob","Rate":6})")), ResponseCode::Malformed);

    EXPECT_THAT(Send("StoryRate", "fetch", R"({"StoryId":1,"UserName":"bob"})"),
                HasSubstr(R"({"StoryId":1,"TotalRate":7.0,"Rate":2.0,"UserRate":3.5,)"
                          R"("StoryUserRateList":[{"StoryId":1,"UserName":"bob","Rate":2.0}]})"));
    EXPECT_THAT(Send("CharacterRate", "fetch", R"({"CharacterId":1,"UserName":"bob"})"),
                HasSubstr(R"({"CharacterId":1,"TotalRate":0.0,"Rate":0.0,"UserRate":0,"CharacterUserRateList":[]})"));
}

TEST_F(LocalServerTest, AVoteThatArrivesLateDoesNotLowerTheCount) {
    for (const int count : {6, 3}) {
        EXPECT_THAT(
            Send("CharacterVote", "vote",
                 Format(R"({"CharacterId":1,"VoteId":2,"VotingPeriodeId":0,"NumOfVote":{},"VoteTime":6.3e17})", count)),
            HasSubstr(R"({"Id":"1","CharacterId":1,"VoteId":2,"VotingPeriodeId":0,"NumOfVote":6,)"));
        Send("CharacterVote", "voteByChapter", Format(R"({"CharacterId":1,"ChapterId":4,"NumOfVote":{} })", count));
    }
    EXPECT_THAT(Send("CharacterVote", "fetch"), HasSubstr(R"("NumOfVote":6,"VoteTime":630000000000000000}])"));
    EXPECT_THAT(Send("CharacterVote", "fetchByChapter"),
                HasSubstr(R"([{"Id":"1","CharacterId":1,"ChapterId":4,"NumOfVote":6}])"));
}

}  // namespace
}  // namespace narvelle::server
