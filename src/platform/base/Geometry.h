#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace narvelle {

struct Vec2 {
    float X = 0;
    float Y = 0;

    /// "x y", or one number for both.
    static std::optional<Vec2> Parse(std::string_view text);
    std::string ToString() const;

    float Length() const { return std::hypot(X, Y); }
    /// Axis 0 is x and axis 1 is y.
    float& operator[](int axis) { return axis == 0 ? X : Y; }
    float operator[](int axis) const { return axis == 0 ? X : Y; }
    Vec2 operator+(Vec2 other) const { return {X + other.X, Y + other.Y}; }
    Vec2 operator-(Vec2 other) const { return {X - other.X, Y - other.Y}; }
    Vec2 operator-() const { return {-X, -Y}; }
    Vec2 operator*(Vec2 other) const { return {X * other.X, Y * other.Y}; }
    Vec2 operator*(float factor) const { return {X * factor, Y * factor}; }
    Vec2 operator/(float divisor) const { return {X / divisor, Y / divisor}; }
    bool operator==(const Vec2&) const = default;
};

/// An upright rectangle; y points up.
struct Rect {
    Vec2 Min;
    Vec2 Size;

    /// The smallest one that holds the points.
    static Rect Around(const std::array<Vec2, 4>& points);

    bool IsEmpty() const { return !(Size.X > 0 && Size.Y > 0); }
    /// From `Min`, first along x.
    std::array<Vec2, 4> Corners() const { return {Min, Vec2{Max().X, Min.Y}, Max(), Vec2{Min.X, Max().Y}}; }
    Rect Intersection(const Rect& other) const;
    Vec2 Max() const { return Min + Size; }
    Vec2 Center() const { return Min + Size / 2; }
    bool Contains(Vec2 point) const {
        return point.X >= Min.X && point.Y >= Min.Y && point.X < Max().X && point.Y < Max().Y;
    }
    bool operator==(const Rect&) const = default;
};

/// A distance from each side of a rectangle.
struct Edges {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    /// "left top right bottom", "horizontal vertical", or one number for all.
    static std::optional<Edges> Parse(std::string_view text);
    bool operator==(const Edges&) const = default;
};

/// An affine map of the plane.
struct Transform {
    Vec2 AxisX{1, 0};
    Vec2 AxisY{0, 1};
    Vec2 Origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Transform Make(Vec2 position, float degrees, Vec2 scale);

    Vec2 Apply(Vec2 point) const { return AxisX * point.X + AxisY * point.Y + Origin; }
    /// The upright rectangle around what becomes of this one.
    Rect Bounds(const Rect& rect) const;
    /// The point that maps to this one; nothing when the map flattens the plane.
    std::optional<Vec2> Unapply(Vec2 point) const;
    /// The map that applies `inner` first.
    Transform operator*(const Transform& inner) const;
};

}  // namespace narvelle
