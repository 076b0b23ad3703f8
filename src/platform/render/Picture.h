#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Files.h"

namespace narvelle {

/// Pixels in memory: a screenshot, a video frame or a decoded sprite.
struct Picture {
    static constexpr int kChannels = 4;

    Picture() = default;
    /// Fully transparent.
    Picture(int width, int height) : Width(width), Height(height), Pixels(std::size_t{kChannels} * width * height) {}
    /// Throws a `FileError` that names the origin.
    static Picture DecodePng(std::string_view png, std::string_view origin);

    Bytes EncodePng() const;
    Bytes EncodeJpg(int quality = 75) const;

    std::uint8_t* At(int x, int y) { return Pixels.data() + std::size_t{kChannels} * (y * Width + x); }
    const std::uint8_t* At(int x, int y) const { return Pixels.data() + std::size_t{kChannels} * (y * Width + x); }
    Color ColorAt(int x, int y) const;

    int Width = 0;
    int Height = 0;
    /// Red, green, blue and straight alpha, row by row from the top.
    std::vector<std::uint8_t> Pixels;
    /// Whoever changes a picture that is on show counts this up.
    std::uint64_t Version = 0;
};

using PicturePtr = std::shared_ptr<Picture>;

}  // namespace narvelle
