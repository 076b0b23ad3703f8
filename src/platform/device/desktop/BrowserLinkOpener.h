#pragma once

#include "platform/device/LinkOpener.h"

namespace narvelle {

/// Hands links to the desktop's own browser. The host with a window provides it.
class BrowserLinkOpener : public LinkOpener {
protected:
    bool Launch(const std::string& url) override;
};

}  // namespace narvelle
