#pragma once

#include <string>

namespace narvelle {

/// Opens a link in the device's browser or mail program. This base only logs it, which is what a run without a window
/// gets.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    /// Links come from downloaded content, so anything but http, https and mailto is refused.
    bool Open(const std::string& url);

protected:
    virtual bool Launch(const std::string& /*url*/) { return true; }
};

}  // namespace narvelle
