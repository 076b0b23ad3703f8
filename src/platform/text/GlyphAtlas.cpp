#include "platform/text/GlyphAtlas.h"

#include "platform/base/Context.h"

namespace narvelle {

namespace {

constexpr int kPageSide = 512;
constexpr std::size_t kMostPages = 24;
/// A clear border around each glyph, which keeps its edge smooth when it is scaled or turned.
constexpr int kBorder = 1;

Vec2 ToVec(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Get(const GlyphKey& key) {
    const auto [found, isNew] = _entries.try_emplace(key);
    Entry& entry = found->second;
    if (!isNew) return entry;

    const auto [pixels, offset] = Service<Fonts>().Rasterise(key);
    const int width = pixels.Width + 2 * kBorder;
    const int height = pixels.Height + 2 * kBorder;
    if (pixels.Pixels.empty() || std::max(width, height) > kPageSide) return entry;
    if (_x + width > kPageSide) {
        _x = 0;
        _y += std::exchange(_rowHeight, 0);
    }
    if (_pages.empty() || _y + height > kPageSide) AddPage();

    Picture& page = *_pages.back();
    for (int row = 0; row < pixels.Height; ++row) {
        std::copy_n(pixels.At(0, row), pixels.Width * Picture::kChannels, page.At(_x + kBorder, _y + kBorder + row));
    }
    ++page.Version;
    const Vec2 size = ToVec(width, height);
    entry = {_pages.back(), {ToVec(_x, _y) / kPageSide, size / kPageSide}, {offset - ToVec(kBorder, kBorder), size}};
    _x += width;
    _rowHeight = std::max(_rowHeight, height);
    return entry;
}

void GlyphAtlas::AddPage() {
    auto& pixels = _pages.emplace_back(std::make_shared<Picture>(kPageSide, kPageSide))->Pixels;
    for (std::size_t i = 0; i < pixels.size(); i += Picture::kChannels) pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
    _x = _y = _rowHeight = 0;
}

void GlyphAtlas::Trim() {
    if (_pages.size() > kMostPages) *this = {};
}

}  // namespace narvelle
