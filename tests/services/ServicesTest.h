/*
 * Lets game tests decide what the phone's services answer. A test sets the fields of
 * ScriptedDevices, acts in the game, then reads the requests that were recorded; callbacks run
 * inside the call itself, with no time passing. ServicesTest registers one shared object under all
 * six interfaces whenever a game is built, so both settings and records carry over a restart.
 * Server calls still take time, which is what Settle is for.
 */
#pragma once

#include "core/engine/GameEngine.h"
#include "economy/PlayerManager.h"
#include "platform/device/AdNetwork.h"
#include "platform/device/PhonePlugin.h"
#include "platform/device/PushService.h"
#include "platform/device/SignInService.h"
#include "platform/device/SocialNetwork.h"
#include "services/ThirdPartyManager.h"
#include "services/account/UserManager.h"
#include "services/social/FacebookManager.h"
#include "services/social/GoogleManager.h"
#include "support/GameTest.h"

namespace narvelle {

/// Every device service in one: it answers at once with what the test has set, and records what it is asked.
struct ScriptedDevices : SocialNetwork, SignInService, AdNetwork, Analytics, PushService, PhonePlugin {
    // Read only by Initialize, so a change has no effect until the game initializes the network
    // again.
    bool SocialStarts = true;
    bool AcceptsLogin = true;
    // Both a setting and a state: LogIn and LogOut overwrite it, and it outlives a restart as a
    // device's own session would.
    bool LoggedIn = false;
    GraphReply Graph{R"({"id":"fb-1","name":"Ada","email":"ada@example.test"})"};
    // While this is empty, the request is still recorded and the game is told that there is no
    // result.
    std::optional<AppRequestResult> Invitation;
    SignInResult Google{.UserId = "g-1", .DisplayName = "Bea", .Email = "bea@example.test", .IdToken = "the-id-token"};
    std::string AnalyticsStatus{kAvailable};
    bool HasPlugin = true;
    // Empty means that no advert is ready. Show reads it without asking, so it must be set before
    // an advert is shown.
    std::optional<AdResult> Advert;

    std::vector<AppRequest> AppRequests;
    std::vector<std::string> AppEvents;
    /// "name=value key:text key:text"
    std::vector<std::string> Tracked;
    // Title and delay of those still pending, since cancelling clears the list; the text is not
    // kept.
    std::vector<std::pair<std::string, double>> Notifications;
    std::vector<ShareRequest> Shares;
    std::string PushAppId;

    bool IsInitialized() const override { return _socialStarted; }
    // Completes even when the network does not start, so the caller has to ask IsInitialized. The
    // second callback is not used.
    void Initialize(Action onCompleted, std::function<void(bool)>) override {
        _socialStarted = SocialStarts;
        onCompleted();
    }
    void ActivateApp() override {}
    bool IsLoggedIn() const override { return LoggedIn; }
    std::string AccessToken() const override { return "the-access-token"; }
    // Completion does not mean success: a refused login completes too, and the caller learns the
    // outcome from IsLoggedIn. A refusal also ends an earlier login.
    void LogIn(const std::vector<std::string>&, Action onCompleted) override {
        LoggedIn = AcceptsLogin;
        onCompleted();
    }
    void LogOut() override { LoggedIn = false; }
    // The query is ignored, so a request for the profile and one for the friends get the same
    // reply unless the test changes Graph in between.
    void GetGraph(const std::string&, std::function<void(const GraphReply&)> onReply) override { onReply(Graph); }
    void ShowAppRequest(const AppRequest& request,
                        std::function<void(const std::optional<AppRequestResult>&)> onResult) override {
        AppRequests.push_back(request);
        onResult(Invitation);
    }
    void LogAppEvent(const std::string& name, std::optional<float>, const EventParameters&) override {
        AppEvents.push_back(name);
    }

    void SignIn(const SignInConfiguration&, std::function<void(const SignInResult&)> onResult) override {
        onResult(Google);
    }

    void Initialize(const std::string&) override {}
    bool IsReady(const std::string&) const override { return Advert.has_value(); }
    void Show(const std::string&, std::function<void(AdResult)> onResult) override { onResult(*Advert); }

    void CheckDependencies(std::function<void(const std::string&)> onChecked) override { onChecked(AnalyticsStatus); }
    std::string DefaultInstance() const override { return "scripted"; }
    // The event's own name is not recorded. Tests find an event by the name of its number, as in
    // "_NumOfLogin=".
    void LogEvent(const std::string&, const std::pair<std::string, double>& number,
                  const EventParameters& texts) override {
        std::string& line = Tracked.emplace_back(Format("{}={}", number.first, number.second));
        for (const auto& [key, text] : texts) line += Format(" {}:{}", key, text);
    }

    void Start(const std::string& appId, InFocusDisplay, Action) override { PushAppId = appId; }

    bool Bind() override { return HasPlugin; }
    std::string CurrentActivity() const override { return "scripted"; }
    void registerLocalNotif() override {}
    void sendLocalNotif(const std::string& title, const std::string&, double delay) override {
        Notifications.emplace_back(title, delay);
    }
    void cancelAllLocalNotif() override { Notifications.clear(); }
    void share(const ShareRequest& request) override { Shares.push_back(request); }
    void OpenActivity() override {}
    void printKeyHash(const std::string&) override {}

private:
    // Stays true over a restart, because the object does.
    bool _socialStarted = false;
};

/// The engines on scripted devices, which outlive restarts.
class ServicesTest : public GameTest {
protected:
    ServicesTest() {
        // The earlier provider is captured by value before it is overwritten, and is called first.
        // Calling setup.Provide from inside would call this function again without end.
        setup.Provide = [this, provideServer = setup.Provide](Context& context) {
            provideServer(context);
            Provide<SocialNetwork, SignInService, AdNetwork, Analytics, PushService, PhonePlugin>(context);
        };
    }

    /// Long enough for the event queue and a few server calls.
    void Settle() { app->RunSeconds(1); }

    /// From now on the server lists both accounts, and only the second has an affiliate id.
    void LinkTwoAccounts() {
        // Takes effect at the next login, so a test restarts the game after this. The two types
        // differ in case, and only the first account carries invitation data.
        server->Reply("User", "login", R"({"UserId":"u","UserName":"n","DisplayName":"Server's","Accounts":[
            {"AccountType":"facebook","Email":"a","AffiliateId":"old","InviteData":{"TotalInvited":5,"TotalPlayed":2,"TotalCounted":1}},
            {"AccountType":"Google","Email":"b"}]})");
        server->On("Affiliate", "affiliate", [](const FakeServer::Call& call) {
            // The closing quote is part of the search, so an address that merely begins with b
            // does not match. Every other request is answered with response code 1.
            const bool known = call.Envelope.find(R"("Email":"b")") != std::string::npos;
            return known ? R"({"MessageBody":{"AffiliateId":"B7"}})" : R"({"ResponseCode":1})";
        });
    }

    // Shared with each game's context, while the test keeps its own hold on it to script and
    // inspect it.
    std::shared_ptr<ScriptedDevices> devices = std::make_shared<ScriptedDevices>();

private:
    // Registers the same object once for each interface named, so state set through one is seen
    // through the others.
    template <class... Services>
    void Provide(Context& context) {
        (context.Provide<Services>(devices), ...);
    }
};

}  // namespace narvelle
