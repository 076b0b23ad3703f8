#include "platform/device/LinkOpener.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/Strings.h"

namespace narvelle {

bool LinkOpener::Open(const std::string& url) {
    const std::string lower = Strings::ToLower(url);
    const bool hasSafeScheme =
        lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:");
    if (!hasSafeScheme || std::ranges::any_of(url, [](unsigned char byte) { return byte < ' '; })) {
        Log::Warning("Refused to open the link {}", url);
        return false;
    }
    Log::Info("Opening the link {}", url);
    return Launch(url);
}

}  // namespace narvelle
