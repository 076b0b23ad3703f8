#pragma once

#include "core/SingletonBehaviour.h"
#include "services/IThirdParty.h"
#include "services/native/INativeWrapper.h"

namespace narvelle {

class PhonePlugin;

/// The bridge to the game's plug-in class on the phone.
class AndroidWrapper : public PersistentSingletonBehaviour<AndroidWrapper>, public IThirdParty, public INativeWrapper {
public:
    /// Null until it is bound.
    PhonePlugin* ThirdPartyWrapper = nullptr;

    void Initialize() override;
    void ShowLayer() override;
    void Share(const std::string& imagePath, const std::string& text) override;
    void PrintKeyHash();
};

}  // namespace narvelle
