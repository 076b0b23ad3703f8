#pragma once

#include "services/IThirdParty.h"
#include "services/native/INotifManager.h"

namespace narvelle {

class PhonePlugin;

/// Local notifications through the plug-in. Without the plug-in every operation on them throws.
class AndroidNotifManager : public IThirdParty, public INotifManager {
public:
    void Initialize() override;
    void Start() override;
    void Stop() override;
    /// Also schedules the notification of the next free key.
    void Pause() override;
    void Reset() override;

    void RegisterNotif() override;
    void SendNotif(const std::string& title, const std::string& message, double notifTime) override;
    void CancelAllNotif() override;

private:
    PhonePlugin& Plugin() const;

    PhonePlugin* _thirdPartyWrapper = nullptr;
};

}  // namespace narvelle
