/*
 * Declares the engine that holds the outside services and gives typed access to them. The typed
 * members serve callers that want one particular service, while the list of `IThirdParty` pointers
 * lets the lifecycle methods treat all of them alike. A component has to be in that list to get
 * lifecycle calls and to be waited for.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/G.h"
#include "core/SingletonBehaviour.h"
#include "core/engine/EngineBase.h"
#include "services/IThirdParty.h"

namespace narvelle {

class AdsManager;
class FacebookManager;
class GoogleManager;
class INativeWrapper;
class INotifManager;
class ShareSocialManager;
class TrackingManager;

/// Owns the components that wrap outside services, and is initialised once all of them are ready.
class ThirdPartyManager : public PersistentSingletonBehaviour<ThirdPartyManager>, public EngineBase {
public:
    const std::vector<IThirdParty*>& ThirdParties() const { return _thirdParties; }

    /// All are null before `InitializeEngine`.
    FacebookManager* Facebook() const { return _facebook.get(); }
    ShareSocialManager* ShareSocial() const { return _shareSocial.get(); }
    AdsManager* Ads() const { return _ads.get(); }
    TrackingManager* Tracking() const { return _tracking.get(); }
    GoogleManager* Google() const { return _google.get(); }
    INativeWrapper* Native() const { return _native; }
    INotifManager* Notif() const { return _notif.get(); }

    // Takes no ownership: the component must live as long as it is in the list.
    void AddThirdParty(IThirdParty* component);

    bool UseUpdate() const override { return true; }
    void InitializeEngine() override;
    void StartEngine() override;
    void PauseEngine() override;
    void StopEngine() override;
    void ResetEngine() override;
    void UpdateTimeElapsed(double timeElapsed) override;

private:
    void initThirdParties();
    template <class T>
    std::shared_ptr<T> Create();
    // Runs whenever a registered component reports ready.
    void CheckReadiness();

    // In order of registration, which is also the order of the lifecycle calls.
    std::vector<IThirdParty*> _thirdParties;
    std::shared_ptr<FacebookManager> _facebook;
    std::shared_ptr<ShareSocialManager> _shareSocial;
    std::shared_ptr<AdsManager> _ads;
    std::shared_ptr<TrackingManager> _tracking;
    std::shared_ptr<GoogleManager> _google;
    // Borrowed from `AndroidWrapper::Instance()`, hence no shared pointer like its neighbours.
    INativeWrapper* _native = nullptr;
    std::shared_ptr<INotifManager> _notif;
};

}  // namespace narvelle
