#pragma once

#include "core/CDebug.h"
#include "services/IThirdParty.h"
#include "services/native/INativeWrapper.h"

namespace narvelle {

/// A bridge for running inside an editor, where there is no phone: it only logs what it would share.
class LumoEditorWrapper : public IThirdParty, public INativeWrapper {
public:
    void Start() override {}
    void Stop() override {}
    void Pause() override {}
    void ShowLayer() override {}
    void Share(const std::string& imagePath, const std::string& text) override {
        CDebug::Log("will share: {} text: {}", imagePath, text);
    }
};

}  // namespace narvelle
