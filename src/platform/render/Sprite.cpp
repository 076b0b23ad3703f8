/*
 * Keeps a sprite's PNG bytes and reads just its size up front, leaving the decoding to ToPicture.
 * A chequerboard stands in for unusable files, whether the header or the later decoding shows the
 * problem.
 */
#include "platform/render/Sprite.h"

#include "platform/base/Log.h"

namespace narvelle {
namespace {

// The length is given because the text contains zero bytes, at which it would otherwise end.
constexpr std::string_view kPngStart("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
constexpr float kLongestSide = 8192;
constexpr int kPlaceholderSide = 64;

float SideAt(std::string_view png, std::size_t offset) {
    std::uint32_t side = 0;
    // PNG stores numbers with the highest byte first: 0, 0, 2, 128 gives 640. Unsigned bytes keep
    // values above 127 from turning negative.
    for (const unsigned char byte : png.substr(offset, 4)) side = side << 8 | byte;
    return static_cast<float>(side);
}

/// A faint chequerboard.
Picture Placeholder() {
    constexpr int kSquare = 8;
    Picture picture(kPlaceholderSide, kPlaceholderSide);
    for (int y = 0; y < kPlaceholderSide; ++y) {
        for (int x = 0; x < kPlaceholderSide; ++x) {
            // Alpha gets the same value as the colours, so the squares are translucent.
            std::fill_n(picture.At(x, y), Picture::kChannels, (x / kSquare + y / kSquare) % 2 ? 200 : 140);
        }
    }
    return picture;
}

}  // namespace

Sprite::Sprite(AssetSource::File file)
    : Asset(std::move(file.Name)), _origin(std::move(file.Origin)), _png(std::move(file.Content)) {
    if (_png.starts_with(kPngStart) && _png.size() > kPngStart.size() + 8) {
        _size = {SideAt(_png, kPngStart.size()), SideAt(_png, kPngStart.size() + 4)};
    }
    if (std::min(_size.X, _size.Y) < 1 || std::max(_size.X, _size.Y) > kLongestSide) {
        // The placeholder stands in, at its own size rather than the header's, so that whatever shows the picture
        // loads as it does with a damaged one.
        Log::Error("{} is not a usable PNG picture", _origin);
        // Empty bytes make ToPicture return the placeholder without trying to decode or logging
        // again.
        _png.clear();
        _size = {kPlaceholderSide, kPlaceholderSide};
    }
}

SpritePtr Sprite::Read(AssetSource& source, const std::string& name) {
    auto file = source.ReadFile(name, ".png");
    return file ? std::make_shared<Sprite>(std::move(*file)) : nullptr;
}

Picture Sprite::ToPicture() const {
    if (_png.empty()) return Placeholder();
    try {
        return Picture::DecodePng(_png, _origin);
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
        // Size still gives the header's size here, while this picture is 64 pixels square.
        return Placeholder();
    }
}

}  // namespace narvelle
