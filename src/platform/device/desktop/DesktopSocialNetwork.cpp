/*
 * Plays the social network with sheets, preferences and fixed data. LogIn and ShowAppRequest open
 * their sheets through CoverGame, which tells the game when it is hidden and shown again, and then
 * add their own handler for the answer. The login is a preferences key, which IsLoggedIn,
 * AccessToken and GetGraph all go by. Initialize should come first, since it supplies the token
 * and the visibility callback.
 */
#include "platform/device/desktop/DesktopSocialNetwork.h"

#include "platform/base/Context.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Routine.h"
#include "platform/device/desktop/DeviceSheet.h"
#include "platform/device/desktop/TestProfile.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/KeyStore.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"

namespace narvelle {
namespace {

// The presence of the key is the login; its value is not read.
constexpr const char* kLoggedInKey = "Desktop.SocialLoggedIn";

struct Person {
    std::string id;
    std::string name;
    std::string email;
};
BOOST_DESCRIBE_STRUCT(Person, (), (id, name, email))

/// Each id is also the name of a row of the invite sheet.
std::vector<Person> Friends() {
    return {{"friend1", "Ada Sample"}, {"friend2", "Bram Example"}, {"friend3", "Cleo Placeholder"}};
}

// The friends query must match exactly, and whatever fields a "/me?" query names, the reply holds
// id, name and email. Anything else gets an error instead of text.
GraphReply Answer(const std::string& query) {
    if (query == "/me/friends") return {.Text = R"({"data":)" + Json::ToString(Friends()) + "}"};
    if (!query.starts_with("/me?")) return {.Error = "The stand-in does not know " + query};
    const TestProfile profile = TestProfile::OfThisDevice();
    return {.Text = Json::ToString(Person{profile.Id, profile.Name, profile.Email})};
}

// Relies on the template having a child of "frame" for each friend's id, such as "frame/friend1".
SceneObject* RowOf(const DeviceSheet* sheet, const Person& person) {
    return sheet->Object()->Find("frame/" + person.id);
}

}  // namespace

void DesktopSocialNetwork::Initialize(std::function<void()> onCompleted, std::function<void(bool)> onGameShown) {
    _initialized = true;
    // The token is new with each Initialize, though the login itself is kept in the preferences.
    _token = KeyStore::RandomSecret();
    _onGameShown = std::move(onGameShown);
    onCompleted();
}

bool DesktopSocialNetwork::IsLoggedIn() const { return Service<Preferences>().HasKey(kLoggedInKey); }

void DesktopSocialNetwork::LogIn(const std::vector<std::string>&, std::function<void()> onCompleted) {
    DeviceSheet* sheet = CoverGame("SignInSheet", "Log in with Facebook", TestProfile::OfThisDevice().Introduction());
    // Completion is reported for a cancelled sheet too. Cancelling leaves the key as it was, so an
    // earlier login survives.
    sheet->OnClosed.Subscribe(this, [onCompleted](bool confirmed) {
        if (confirmed) Service<Preferences>().SetInt(kLoggedInKey, 1);
        onCompleted();
    });
}

void DesktopSocialNetwork::LogOut() { Service<Preferences>().DeleteKey(kLoggedInKey); }

void DesktopSocialNetwork::GetGraph(const std::string& query, std::function<void(const GraphReply&)> onReply) {
    // The reply is settled here, before it is handed to After, so logging out in between doesn't
    // change it.
    const GraphReply reply = IsLoggedIn() ? Answer(query) : GraphReply{.Error = "Nobody is logged in"};
    After(0, [=] { onReply(reply); });
}

void DesktopSocialNetwork::ShowAppRequest(const AppRequest& request,
                                          std::function<void(const std::optional<AppRequestResult>&)> onResult) {
    DeviceSheet* sheet = CoverGame("InviteSheet", request.Title, request.Message);
    for (const Person& person : Friends())
        RowOf(sheet, person)->Find("caption")->GetComponent<Label>()->SetText(person.name);
    sheet->OnClosed.Subscribe(this, [=](bool confirmed) {
        std::vector<std::string> chosen;
        for (const Person& person : Friends()) {
            // The toggles are read at closing time, and a dismissed sheet counts none of them.
            if (confirmed && RowOf(sheet, person)->GetComponent<Toggle>()->IsOn()) chosen.push_back(person.id);
        }
        // Confirming without a choice counts as cancelled. With friend1 and friend3 switched on,
        // Recipients holds these two ids and RawText the same as a JSON array.
        onResult(
            AppRequestResult{.RawText = Json::ToString(chosen), .Cancelled = chosen.empty(), .Recipients = chosen});
    });
}

void DesktopSocialNetwork::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                       const EventParameters&) {
    if (!valueToSum) Log::Info("Social network stand-in: app event {}", name);
}

DeviceSheet* DesktopSocialNetwork::CoverGame(const std::string& templateName, const std::string& title,
                                             const std::string& body) {
    DeviceSheet* sheet = DeviceSheet::Open(templateName, title, body);
    // The count lets sheets overlap. With two open, the game hears false at the first opening and
    // true when the last one closes. The callback is empty until Initialize has run.
    if (++_openSheets == 1 && _onGameShown) _onGameShown(false);
    sheet->OnClosed.Subscribe(this, [this] {
        if (--_openSheets == 0 && _onGameShown) _onGameShown(true);
    });
    return sheet;
}

}  // namespace narvelle
