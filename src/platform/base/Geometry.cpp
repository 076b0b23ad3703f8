/*
 * Parses lengths from text and does the arithmetic of rectangles and affine maps. A `Transform`
 * holds the images of the two unit axes and of the origin, and its construction, inversion and
 * composition all work on these three vectors. The `Parse` methods share `ParseNumbers`, whose
 * empty result also stands for bad input, so they check the count before they index.
 */
#include "platform/base/Geometry.h"

#include <algorithm>
#include <numbers>
#include <vector>

#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace narvelle {
namespace {

/// Empty unless every word is a number that can serve as a length.
std::vector<float> ParseNumbers(std::string_view text) {
    constexpr double kLargest = 1e6;
    std::vector<float> numbers;
    for (const std::string& word : Strings::Words(text)) {
        const auto number = ParseNumber(word);
        // One bad word discards the whole list, so "4 x" does not pass as a single number.
        if (!number || std::abs(*number) > kLargest) return {};
        numbers.push_back(static_cast<float>(*number));
    }
    return numbers;
}

}  // namespace

std::optional<Vec2> Vec2::Parse(std::string_view text) {
    const auto numbers = ParseNumbers(text);
    if (numbers.size() != 1 && numbers.size() != 2) return std::nullopt;
    // With one number, front and back are the same element: "5" gives (5, 5).
    return Vec2{numbers.front(), numbers.back()};
}

std::string Vec2::ToString() const { return Format("({}, {})", X, Y); }

Rect Rect::Around(const std::array<Vec2, 4>& points) {
    const auto [left, right] = std::minmax({points[0].X, points[1].X, points[2].X, points[3].X});
    const auto [bottom, top] = std::minmax({points[0].Y, points[1].Y, points[2].Y, points[3].Y});
    return {{left, bottom}, {right - left, top - bottom}};
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min{std::max(Min.X, other.Min.X), std::max(Min.Y, other.Min.Y)};
    const Vec2 max{std::min(Max().X, other.Max().X), std::min(Max().Y, other.Max().Y)};
    // Rectangles that do not meet would give a negative size: spans 0 to 2 and 5 to 6 give 2 - 5,
    // which is raised to 0.
    return {min, {std::max(max.X - min.X, 0.0f), std::max(max.Y - min.Y, 0.0f)}};
}

std::optional<Edges> Edges::Parse(std::string_view text) {
    const auto numbers = ParseNumbers(text);
    const std::size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4) return std::nullopt;
    // The remainder repeats short lists: "4 8" gives left 4, top 8, right 4, bottom 8. The check
    // above also keeps a count of 0 from being a divisor.
    return Edges{numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

Transform Transform::Make(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.X, 0}, {0, scale.Y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    // Each axis is scaled along its own turned direction: 90 degrees with scale (2, 3) gives about
    // (0, 2) and (-3, 0).
    return {Vec2{cosine, sine} * scale.X, Vec2{-sine, cosine} * scale.Y, position};
}

Rect Transform::Bounds(const Rect& rect) const {
    std::array<Vec2, 4> corners = rect.Corners();
    // An affine map takes its extremes over a rectangle at the corners, so four points are enough.
    for (Vec2& corner : corners) corner = Apply(corner);
    return Rect::Around(corners);
}

std::optional<Vec2> Transform::Unapply(Vec2 point) const {
    const float determinant = AxisX.X * AxisY.Y - AxisY.X * AxisX.Y;
    if (determinant == 0) return std::nullopt;
    const Vec2 offset = point - Origin;
    // Solves the two linear equations by Cramer's rule. With axes (2, 0) and (0, 4) and origin (1,
    // 1), the point (5, 9) has offset (4, 8) and determinant 8, which gives (16, 16) / 8 = (2, 2).
    return Vec2{offset.X * AxisY.Y - offset.Y * AxisY.X, offset.Y * AxisX.X - offset.X * AxisX.Y} / determinant;
}

Transform Transform::operator*(const Transform& inner) const {
    // Axes are directions, so the origin is left out for them; `inner.Origin` is a point and goes
    // through `Apply`.
    const auto turn = [this](Vec2 axis) { return AxisX * axis.X + AxisY * axis.Y; };
    return {turn(inner.AxisX), turn(inner.AxisY), Apply(inner.Origin)};
}

}  // namespace narvelle
