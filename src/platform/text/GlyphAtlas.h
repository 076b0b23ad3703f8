#pragma once

#include <map>

#include "platform/text/Fonts.h"

namespace narvelle {

/// Keeps rasterised glyphs side by side on a few pictures.
class GlyphAtlas {
public:
    /// Larger glyphs are scaled up from this size.
    static constexpr float kLargestPixelSize = 256;

    struct Entry {
        PicturePtr Page;  ///< null for a glyph that has no pixels
        Rect Source;      ///< in fractions of the page
        Rect Pixels;      ///< from the pen; y points down
    };

    const Entry& Get(const GlyphKey& key);
    /// Starts afresh once many sizes have piled up. Call it between frames.
    void Trim();

private:
    void AddPage();

    std::map<GlyphKey, Entry> _entries;
    std::vector<PicturePtr> _pages;
    // The next free place on the last page, which is filled row by row.
    int _x = 0;
    int _y = 0;
    int _rowHeight = 0;
};

}  // namespace narvelle
