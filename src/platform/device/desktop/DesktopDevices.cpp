/*
 * Fills the context with desktop versions of the device interfaces. Sign-in and adverts open a
 * DeviceSheet and turn its closing flag into the result their interface promises, so those
 * callbacks run later, once the sheet closes. Analytics and push show nothing and write to the
 * log.
 */
#include "platform/device/desktop/DesktopDevices.h"

#include "platform/base/Context.h"
#include "platform/base/Log.h"
#include "platform/device/AdNetwork.h"
#include "platform/device/PushService.h"
#include "platform/device/SignInService.h"
#include "platform/device/desktop/DesktopPhonePlugin.h"
#include "platform/device/desktop/DesktopSocialNetwork.h"
#include "platform/device/desktop/DeviceSheet.h"
#include "platform/device/desktop/TestProfile.h"
#include "platform/storage/KeyStore.h"

namespace narvelle {
namespace {

// Being an Owner lets it subscribe to the sheet's closing event.
class DesktopSignIn : public SignInService, public Owner {
public:
    void SignIn(const SignInConfiguration&, std::function<void(const SignInResult&)> onResult) override {
        const TestProfile profile = TestProfile::OfThisDevice();
        DeviceSheet* sheet = DeviceSheet::Open("SignInSheet", "Sign in with Google", profile.Introduction());
        // The lambda copies the profile and the callback, because SignIn has returned long before
        // the sheet closes. A cancelled sheet yields a result without an identity, a confirmed one
        // a fresh random token for each sign-in.
        sheet->OnClosed.Subscribe(this, [=](bool confirmed) {
            if (!confirmed) return onResult({.Cancelled = true});
            onResult({.UserId = profile.Id,
                      .DisplayName = profile.Name,
                      .Email = profile.Email,
                      .IdToken = KeyStore::RandomSecret()});
        });
    }
};

class DesktopAdNetwork : public AdNetwork, public Owner {
public:
    void Initialize(const std::string&) override { _initialized = true; }
    // One advert at a time: while a sheet is up, IsReady answers false for every placement.
    bool IsReady(const std::string&) const override { return _initialized && !_showing; }

    void Show(const std::string&, std::function<void(AdResult)> onResult) override {
        constexpr double kSeconds = 5;
        // A caller without a callback has no reward to give, so the text doesn't promise one.
        _showing = DeviceSheet::Open("AdvertSheet", "Advert",
                                     onResult ? "On a phone, a video plays here.\nWatch to the end to earn the reward."
                                              : "On a phone, a video plays here.");
        _showing->OnClosed.Subscribe(this, [this, onResult](bool watched) {
            // Cleared before the callback, so that IsReady is true again if the callback asks for
            // another advert.
            _showing = nullptr;
            if (onResult) onResult(watched ? AdResult::Finished : AdResult::Skipped);
        });
        // After 5 seconds the sheet confirms itself, which counts as Finished. Cancelling at
        // second 3 gives Skipped.
        _showing->ConfirmAfter(kSeconds);
    }

private:
    bool _initialized = false;
    Handle<DeviceSheet> _showing;
};

class DesktopAnalytics : public Analytics {
public:
    // Answers within the call, so the caller's callback runs before CheckDependencies returns.
    void CheckDependencies(std::function<void(const std::string&)> onChecked) override {
        onChecked(std::string(kAvailable));
    }
    std::string DefaultInstance() const override { return "the desktop's stand-in"; }

    void LogEvent(const std::string& name, const std::pair<std::string, double>& number,
                  const EventParameters& texts) override {
        // The number comes first, then each text parameter as ", key = value", all gathered into a
        // single log entry.
        std::string line = Format("Analytics stand-in: {} = {}", name, number.second);
        for (const auto& [key, text] : texts) line += Format(", {} = {}", key, text);
        Log::Write(LogLevel::Info, line);
    }
};

class DesktopPush : public PushService {
public:
    void Start(const std::string& appId, InFocusDisplay display, std::function<void()>) override {
        Log::Info("Push stand-in: started for {}, shown as {}", appId, display);
    }
};

}  // namespace

// Each instance is registered under its interface type, which is how other code asks for it.
void ProvideDesktopDevices(Context& context) {
    context.Provide<SocialNetwork>(std::make_shared<DesktopSocialNetwork>());
    context.Provide<SignInService>(std::make_shared<DesktopSignIn>());
    context.Provide<AdNetwork>(std::make_shared<DesktopAdNetwork>());
    context.Provide<Analytics>(std::make_shared<DesktopAnalytics>());
    context.Provide<PushService>(std::make_shared<DesktopPush>());
    context.Provide<PhonePlugin>(std::make_shared<DesktopPhonePlugin>());
}

}  // namespace narvelle
