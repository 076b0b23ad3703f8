#pragma once

#include <map>
#include <string>

#include "platform/base/Files.h"

namespace narvelle::pack {

/// An SVG file, perhaps seen through a style sheet.
struct Drawing {
    Path Svg;
    Path StyleSheet;
};

/// Turns drawings into PNG files with rsvg-convert. A result is kept under the hash of everything that went into it,
/// so the cache folder can be shared by several checkouts and deleted at any time.
class Rasteriser {
public:
    explicit Rasteriser(Path cache);

    /// Where the picture will be once `Run` has returned.
    Path Request(const Drawing& drawing);
    /// Draws the requested pictures that the cache lacks, on every core. Returns how many those were.
    int Run();

private:
    Path _cache;
    std::map<Path, Drawing> _pending;
};

}  // namespace narvelle::pack
