/*
 * Sends calls through `APITools` to a fake server and checks what is posted, what the caller gets
 * back and what reaches the log. `Call` carries most tests: it intercepts one request with a fixed
 * login, answers it as told and runs the app until the callback has delivered the response. The
 * debug console is switched on before the launch because the log checks depend on it.
 */
#include "core/APITools.h"

#include "support/GameTest.h"

namespace narvelle {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Login {
    std::string Name;
    std::string Password;
};
BOOST_DESCRIBE_STRUCT(Login, (), (Name, Password))

class APIToolsTest : public GameTest {
protected:
    void SetUp() override {
        debugConsole = true;
        Launch();
    }

    /// A status of 0 is a failed connection.
    APIResponse<Login> Call(int status, const std::string& body) {
        // Refers to the parameters of `Call`, so it must be taken off again before `Call` returns.
        server->Intercept = [&](const auto& exchange) {
            if (!exchange->Url.ends_with("/Probe")) return false;
            sent = exchange;
            status ? exchange->Reply(status, body) : exchange->Fail("refused");
            return true;
        };
        std::optional<APIResponse<Login>> response;
        APITools::InvokeAPIAsync<Login, Login>("Probe", {"mine", "login", {"ida", "hunter2"}},
                                               [&](const auto& reply) { response = reply; });
        // The callback must not run inside the call itself, but only once the app runs on.
        EXPECT_FALSE(response);
        EXPECT_TRUE(app->RunUntil([&] { return response.has_value(); }));
        server->Intercept = nullptr;
        // Throws when no reply came, which ends the test instead of comparing an empty response.
        return response.value();
    }

    std::shared_ptr<HttpExchange> sent;
};

TEST_F(APIToolsTest, PostsTheEnvelopeWithTheConfiguredKey) {
    EXPECT_EQ(Call(200, R"({"MessageBody":{"Name":"Ida"}})").MessageBody.Name, "Ida");
    EXPECT_EQ(sent->Url, "http://api.test/Probe");
    EXPECT_EQ(sent->RequestHeaders, (HttpHeaders{{"Content-Type", "application/json"}}));
    EXPECT_EQ(sent->PostBody, R"({"RequestToken":"key-of-the-tests","MessageType":"login",)"
                              R"("MessageBody":{"Name":"ida","Password":"hunter2"}})");

    server->Reply("Probe", "now", "null", 7);
    EXPECT_EQ((APITools::InvokeAPI<NoBody, NoBody>("Probe", {.MessageType = "now"}).ResponseCode), 7);
}

TEST_F(APIToolsTest, EveryOutcomeBecomesAResponse) {
    // A readable envelope keeps its own code whatever the HTTP status is, as the 500 with 12
    // shows. A body that isn't a usable envelope gives 55, and an empty body or a failed
    // connection gives 99. In both of these the message type is taken from the request.
    const std::tuple<int, std::string, int, std::string> cases[] = {
        {200, "{}", 0, ""},
        {500, R"({"ResponseCode":12})", 12, ""},
        {502, R"({"error":"bad gateway"})", 55, "login"},
        {200, "<html>", 55, "login"},
        {200, "null", 55, "login"},
        {200, R"({"MessageType":"x","MessageBody":[1]})", 55, "login"},
        {200, "", 99, "login"},
        {0, "", 99, "login"},
    };
    for (const auto& [status, body, code, type] : cases) {
        const auto response = Call(status, body);
        EXPECT_EQ(std::pair(response.ResponseCode, response.MessageType), std::pair(code, type)) << body;
        // Only code 55 hands the unreadable body on as the detail.
        EXPECT_EQ(response.ResponseDetail, code == 55 ? body : "");
    }
}

TEST_F(APIToolsTest, NoCredentialReachesTheLog) {
    // These replies hide the password in different ways: behind a space and an escaped quote, in
    // JSON inside a text, in a text that breaks off, and in a link. A plain search for
    // `"Password":"` would miss some of them.
    Call(200, R"({"MessageBody":{"Password" : "a\"hunter2"}})");
    Call(200, R"({"ResponseDetail":"bad request {\"Token\":\"a\\\"hunter2\"} for key-of-the-tests"})");
    EXPECT_THAT(Call(200, R"({"MessageBody":{"Password":"hunter2)").ResponseDetail, Not(HasSubstr("hunter2")));
    Call(403, "<a href='/retry?access_token=hunter2&x=1'>");
    EXPECT_THAT(LogText(),
                HasSubstr(R"(Request : {"MessageType":"login","MessageBody":{"Name":"ida","Password":"***"}})"));
    EXPECT_THAT(LogText(), Not(HasSubstr("hunter2")));
    EXPECT_THAT(LogText(), Not(HasSubstr(kApiKey)));
}

// Throws as soon as anyone asks for its text, so a log call that formats before it checks the
// switch is caught.
struct Costly {
    std::string ToString() const { throw std::logic_error("The text was built"); }
};

TEST_F(APIToolsTest, TheSwitchesChooseTheServerAndShutTheLog) {
    GameConfig& config = *G::GameConfig();
    config.URLServerAPIDevelopment = "development";
    config.URLServerAPIProduction = "production";
    config.isUsingOnlineConfig = true;
    EXPECT_EQ(config.GetAPIURL(), "development");
    // With the online configuration on, this switch alone moves the calls from the development
    // server to the production one.
    config.isUsingDebugConsole = false;
    EXPECT_EQ(config.GetAPIURL(), "production");
    EXPECT_NO_THROW(APITools::doLog("{}", Costly()));
}

}  // namespace
}  // namespace narvelle
