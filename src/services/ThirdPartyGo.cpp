/*
 * Carries an install referrer from the phone plug-in to the game server by way of the event queue.
 * `OnReceiveReferrer` only queues it; `onEventCalled` picks it up again and sends it. Response
 * code 0 then queues the success event, on which `TrackingManager` records the install.
 */
#include "services/ThirdPartyGo.h"

#include "core/CDebug.h"
#include "core/G.h"
#include "core/GameUtil.h"
#include "core/engine/EventQueueEngine.h"
#include "platform/device/PhonePlugin.h"
#include "platform/device/PushService.h"
#include "services/ServerMessage.h"
#include "services/ServiceSettings.h"
#include "services/account/AccountMessages.h"
#include "services/account/UserManager.h"

namespace narvelle {
namespace {

constexpr const char* kReferrerEvent = "OnReceiveReferrer";

}  // namespace

void ThirdPartyGo::OnCreate() {
    G::EventQueue()->OnEventCalled.Subscribe(this, &ThirdPartyGo::onEventCalled);
    Service<PhonePlugin>().OnInstallReferrer.Subscribe(this, &ThirdPartyGo::OnReceiveReferrer);
}

void ThirdPartyGo::OnBegin() {
    Service<PushService>().Start(Settings::Read<ServiceSettings>().PushAppId, InFocusDisplay::Notification, [] {});
}

void ThirdPartyGo::OnReceiveReferrer(const std::string& referrer) {
    CDebug::Log("referrer : {}", referrer);
    G::EventQueue()->CallEvent(kReferrerEvent, {referrer});
}

void ThirdPartyGo::onEventCalled(EventItem* item) {
    // The order matters: other events never reach `TakeOnceLoggedOn`, and the first parameter is
    // known to exist before it is read below.
    if (item->EventName != kReferrerEvent || item->EventParams.empty() || !G::User()->TakeOnceLoggedOn(item)) return;
    // A referrer of `utm_source=a&utm_medium=b` is reported with the source `a` and the medium
    // `b`.
    auto fields = GameUtil::ParseQueryString(item->EventParams[0].ToString());
    const TrackInstallRequest request{G::User()->UserName(), fields["utm_source"], fields["utm_medium"]};
    SendMessage<NoBody>("Affiliate", "trackInstall", request, [](const APIResponse<NoBody>& response) {
        CDebug::Log("trackInstall : {}", response);
        if (response.ResponseCode == 0) G::EventQueue()->CallEvent(kTrackInstallSuccessEvent, {}, false);
    });
}

}  // namespace narvelle
