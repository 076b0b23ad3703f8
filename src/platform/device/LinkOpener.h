#pragma once

#include <string>

namespace narvelle {

/// Opens a link in the device's browser or mail program. This base only logs it, which is what a run without a window
/// gets.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    /// Links come from downloaded content, so anything but http, https and mailto is refused, and so is a link that
    /// doesn't answer the player's own tap or key: a tap opens one link at most.
    bool Open(const std::string& url);

protected:
    virtual bool Launch(const std::string& /*url*/) { return true; }

private:
    bool _refusedUntapped = false;
};

}  // namespace narvelle
