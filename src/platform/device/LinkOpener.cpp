/*
 * Decides whether a link may be opened: it must have a permitted scheme, contain no byte below a
 * space and answer a gesture before it reaches the virtual Launch.
 */
#include "platform/device/LinkOpener.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/input/Input.h"

namespace narvelle {

bool LinkOpener::Open(const std::string& url) {
    const std::string lower = Strings::ToLower(url);
    const bool hasSafeScheme =
        lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:");
    if (!hasSafeScheme || std::ranges::any_of(url, [](unsigned char byte) { return byte < ' '; })) {
        Log::Warning("Refused to open the link {}", url);
        return false;
    }
    if (!Input::TakeGesture()) {
        // Content may ask again and again, as a trophy's expression is polled.
        if (!std::exchange(_refusedUntapped, true)) {
            Log::Warning("Refused to open the link {}: no tap of the player's asked for it. Later ones go unlogged",
                         url);
        }
        return false;
    }
    Log::Info("Opening the link {}", url);
    return Launch(url);
}

}  // namespace narvelle
