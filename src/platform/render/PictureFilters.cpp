/*
 * Prepares sprite pixels for use as textures: shrinking, cutting to a circle, graying and
 * repairing hidden colours. Alpha is straight, so colours under transparent pixels mean nothing
 * and must be kept out of averages.
 */
#include "platform/render/PictureFilters.h"

#include <algorithm>
#include <cmath>

namespace narvelle {

namespace {

constexpr int kAlpha = 3;

// Finds the most opaque pixel in the surrounding three by three block, cut off at the picture's
// borders. Returns null if all of them are fully transparent; on a tie the first one stays.
const std::uint8_t* VisibleNeighbour(const Picture& picture, int x, int y) {
    const int left = x > 0 ? x - 1 : x;
    const int right = x + 1 < picture.Width ? x + 1 : x;
    const int bottom = y + 1 < picture.Height ? y + 1 : y;
    const std::uint8_t* best = nullptr;
    for (int row = y > 0 ? y - 1 : y; row <= bottom; ++row) {
        const std::uint8_t* pixel = picture.At(left, row);
        for (int column = left; column <= right; ++column, pixel += Picture::kChannels) {
            if (pixel[kAlpha] > (best ? best[kAlpha] : 0)) best = pixel;
        }
    }
    return best;
}

}  // namespace

Picture Halved(const Picture& picture) {
    // Odd sizes round up and the last column or row is then counted twice: a width of 5 gives 3,
    // and the last pixel reads column 4 for both sides.
    Picture half((picture.Width + 1) / 2, (picture.Height + 1) / 2);
    for (int y = 0; y < half.Height; ++y) {
        const int below = std::min(2 * y + 1, picture.Height - 1);
        for (int x = 0; x < half.Width; ++x) {
            const int right = std::min(2 * x + 1, picture.Width - 1);
            const std::uint8_t* sources[] = {picture.At(2 * x, 2 * y), picture.At(right, 2 * y),
                                             picture.At(2 * x, below), picture.At(right, below)};
            int sums[Picture::kChannels] = {};
            for (const std::uint8_t* source : sources) {
                // Weights colour by alpha, so transparent pixels don't darken the mean. One opaque
                // pixel with red 200 beside three transparent ones gives red 200 and alpha 255 / 4
                // = 63.
                for (int channel = 0; channel < kAlpha; ++channel) sums[channel] += source[channel] * source[kAlpha];
                sums[kAlpha] += source[kAlpha];
            }
            // The new picture is already transparent here, and dividing by the sum would fail.
            if (sums[kAlpha] == 0) continue;
            std::uint8_t* pixel = half.At(x, y);
            for (int channel = 0; channel < kAlpha; ++channel) pixel[channel] = sums[channel] / sums[kAlpha];
            pixel[kAlpha] = sums[kAlpha] / 4;
        }
    }
    return half;
}

Picture CutToDisc(const Picture& picture) {
    constexpr float kSoftEdge = 1.5f;
    const int side = std::min(picture.Width, picture.Height);
    const float radius = side / 2.0f;
    Picture disc(side, side);
    for (int y = 0; y < side; ++y) {
        std::copy_n(picture.At((picture.Width - side) / 2, (picture.Height - side) / 2 + y), side * Picture::kChannels,
                    disc.At(0, y));
        for (int x = 0; x < side; ++x) {
            // Measures from the pixel's centre to the circle's edge, negative outside. Alpha fades
            // over the last 1.5 pixels: 0.75 inside keeps half of it.
            const float inside = radius - std::hypot(x + 0.5f - radius, y + 0.5f - radius);
            disc.At(x, y)[kAlpha] *= std::clamp(inside / kSoftEdge, 0.0f, 1.0f);
        }
    }
    return disc;
}

void MakeGray(Picture& picture) {
    const std::uint8_t* end = picture.At(0, picture.Height);
    for (std::uint8_t* pixel = picture.At(0, 0); pixel != end; pixel += Picture::kChannels) {
        // The weights add up to 256, so white stays 255. Alpha is left alone.
        pixel[0] = pixel[1] = pixel[2] = (77 * pixel[0] + 150 * pixel[1] + 29 * pixel[2]) / 256;
    }
}

bool IsOpaque(const Picture& picture) {
    const std::uint8_t* end = picture.At(0, picture.Height);
    for (const std::uint8_t* pixel = picture.At(0, 0); pixel != end; pixel += Picture::kChannels) {
        if (pixel[kAlpha] != 255) return false;
    }
    return true;
}

// Works in place, whatever the scan order: a filled pixel keeps alpha 0 and is therefore never
// picked as a neighbour. Colour spreads by one pixel only.
void BleedEdges(Picture& picture) {
    for (int y = 0; y < picture.Height; ++y) {
        std::uint8_t* pixel = picture.At(0, y);
        for (int x = 0; x < picture.Width; ++x, pixel += Picture::kChannels) {
            if (pixel[kAlpha] != 0) continue;
            if (const std::uint8_t* neighbour = VisibleNeighbour(picture, x, y)) std::copy_n(neighbour, kAlpha, pixel);
        }
    }
}

}  // namespace narvelle
