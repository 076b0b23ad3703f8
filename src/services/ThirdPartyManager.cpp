/*
 * Creates the service components, passes the engine's lifecycle calls on to them and holds back
 * its own initialisation until they are ready. `InitializeEngine` only sets them going. Each
 * component's `OnInitialized` leads to `CheckReadiness`, and the pass that finds none pending
 * completes the base engine.
 */
#include "services/ThirdPartyManager.h"

#include "core/Accessor.h"
#include "core/CDebug.h"
#include "platform/reflect/Reflect.h"
#include "services/AdsManager.h"
#include "services/ShareSocialManager.h"
#include "services/ThirdPartyGo.h"
#include "services/TrackingManager.h"
#include "services/native/AndroidNotifManager.h"
#include "services/native/AndroidWrapper.h"
#include "services/social/FacebookManager.h"
#include "services/social/GoogleManager.h"

namespace narvelle {

G_ACCESSOR(ThirdParty, ThirdPartyManager);

void ThirdPartyManager::AddThirdParty(IThirdParty* component) {
    // Subscribed before `Initialize` runs, since a component may report ready within that very
    // call.
    component->OnInitialized.Subscribe(this, &ThirdPartyManager::CheckReadiness);
    _thirdParties.push_back(component);
}

template <class T>
std::shared_ptr<T> ThirdPartyManager::Create() {
    auto component = std::make_shared<T>();
    AddThirdParty(component.get());
    return component;
}

void ThirdPartyManager::initThirdParties() {
    _facebook = Create<FacebookManager>();
    _shareSocial = Create<ShareSocialManager>();
    _ads = Create<AdsManager>();
    _tracking = Create<TrackingManager>();
    _google = Create<GoogleManager>();
    // Before the notifications, which take the plug-in from it.
    _native = AndroidWrapper::Instance();
    AddThirdParty(AndroidWrapper::Instance());
    _notif = Create<AndroidNotifManager>();

    SceneObject::Create("ThirdPartyGo", Object())->AddComponent<ThirdPartyGo>();
}

void ThirdPartyManager::InitializeEngine() {
    // A repeated call initialises the same components again instead of registering a second set.
    if (!_facebook) initThirdParties();
    // The list is complete before the first component starts. If creation and initialisation were
    // mixed, a component that is ready at once could find only itself in the list and complete the
    // engine too early.
    for (IThirdParty* component : _thirdParties) RunLogged([&] { component->Initialize(); });
}

void ThirdPartyManager::CheckReadiness() {
    bool allReady = true;
    // Goes through the whole list even after a pending component, so that the log names each one
    // still waited for.
    for (IThirdParty* component : _thirdParties) {
        if (component->Initialized()) continue;
        CDebug::Log("{} still not yet initialized !!!", component);
        allReady = false;
    }
    // `Initialized()` here is the engine's own state. It keeps a component that reports ready
    // again from initialising the base engine twice.
    if (!allReady || Initialized()) return;
    CDebug::Log("All third party has been initialized ...");
    EngineBase::InitializeEngine();
}

void ThirdPartyManager::StartEngine() {
    for (IThirdParty* component : _thirdParties) component->Start();
    EngineBase::StartEngine();
}

void ThirdPartyManager::PauseEngine() {
    for (IThirdParty* component : _thirdParties) {
        // The engines after this one save the game on pause, so a failing service must not end the pass.
        RunLogged([&] { component->Pause(); });
        CDebug::Log("{} paused : {}", component, component->Paused());
    }
    EngineBase::PauseEngine();
}

void ThirdPartyManager::StopEngine() {
    for (IThirdParty* component : _thirdParties) {
        component->Stop();
        CDebug::Log("{} stopped : {}", component, !component->Started());
    }
    EngineBase::StopEngine();
}

void ThirdPartyManager::ResetEngine() {
    for (IThirdParty* component : _thirdParties) component->Reset();
    EngineBase::ResetEngine();
}

void ThirdPartyManager::UpdateTimeElapsed(double) {
    for (IThirdParty* component : _thirdParties) component->Update();
}

REFLECT(ThirdPartyManager) { PROPERTIES(Initialized, Started, Paused); }

}  // namespace narvelle
