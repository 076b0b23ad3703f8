/*
 * Draws a sprite or a plain rectangle by working out two rectangles, where to draw and which part
 * of the sprite to take. Round, cover and preserved aspect adjust one of them, in that order of
 * precedence, and a partial fill then trims both. Sliced images go to `DrawSliced`, which uses
 * only the trimmed target.
 */
#include "platform/widgets/Image.h"

#include "platform/reflect/Reflect.h"
#include "platform/render/Painter.h"

namespace narvelle {

namespace {

/// The largest rectangle of that shape inside the room.
Rect FitInto(Rect room, Vec2 shape, Vec2 pivot = {0.5f, 0.5f}) {
    // The smaller ratio is the one at which both sides still fit.
    const Vec2 size = shape * std::min(room.Size.X / shape.X, room.Size.Y / shape.Y);
    return {room.Min + (room.Size - size) * pivot, size};
}

}  // namespace

void Image::SetSprite(SpritePtr sprite) {
    // Cleared even for a null sprite, which is what makes an image set to null draw nothing
    // instead of a plain rectangle.
    Change(_plain, false);
    Change(_sprite, std::move(sprite));
}

// Written so that a value that is not a number fails the comparison and becomes 0.
void Image::SetFillAmount(float amount) { Change(_fillAmount, amount > 0 ? std::min(amount, 1.0f) : 0); }

void Image::SetNativeSize() {
    if (_sprite) Object()->SetSize(_sprite->Size());
}

void Image::Draw(Painter& painter) const {
    const Paint paint{.Sprite = (_override ? _override : _sprite).get(), .Grayscale = _grayscale, .Round = _round};
    Rect rect = Object()->LocalRect();
    if ((!paint.Sprite && !_plain) || rect.IsEmpty()) return;

    Rect source = Painter::kWhole;
    if (_round) {
        rect = FitInto(rect, {1, 1});
    } else if (paint.Sprite && _cover) {
        const Vec2 size = paint.Sprite->Size();
        // A 200 by 100 rectangle and a 100 by 100 sprite give the shape 2 to 1, so the full width
        // and the middle half of the height are taken, from 0.25 to 0.75.
        source = FitInto(source, {rect.Size.X / size.X, rect.Size.Y / size.Y});
    } else if (paint.Sprite && _preserveAspect) {
        rect = FitInto(rect, paint.Sprite->Size(), Object()->Pivot());
    }

    if (_fillMethod != narvelle::FillMethod::none) {
        const int axis = _fillMethod == narvelle::FillMethod::vertical;
        // Source rows count from the top while the rectangle grows from its bottom, so a fill of
        // 0.25 must start at 0.75 to show the sprite's lowest quarter.
        if (axis == 1) source.Min.Y += source.Size.Y * (1 - _fillAmount);
        source.Size[axis] *= _fillAmount;
        rect.Size[axis] *= _fillAmount;
    }
    if (paint.Sprite && _slice != Edges() && !_round && !_cover) return DrawSliced(painter, rect, paint);
    painter.Draw(rect, Color(), paint, source);
}

void Image::DrawSliced(Painter& painter, Rect rect, const Paint& paint) const {
    const Vec2 borders{_slice.Left + _slice.Right, _slice.Top + _slice.Bottom};
    // One factor for both axes keeps round corners round.
    float scale = 1;
    // Borders of 60 in a width of 30 give a factor of 0.5, so that opposite borders meet instead
    // of overlapping.
    for (const int axis : {0, 1}) {
        if (borders[axis] > rect.Size[axis]) scale = std::min(scale, rect.Size[axis] / borders[axis]);
    }
    const Vec2 size = paint.Sprite->Size();
    const Vec2 max = rect.Max();
    const float xs[] = {rect.Min.X, rect.Min.X + _slice.Left * scale, max.X - _slice.Right * scale, max.X};
    // Runs from top to bottom to pair with `vs`, hence the next entry is the lower edge of a row.
    const float ys[] = {max.Y, max.Y - _slice.Top * scale, rect.Min.Y + _slice.Bottom * scale, rect.Min.Y};
    const float us[] = {0, _slice.Left / size.X, 1 - _slice.Right / size.X, 1};
    const float vs[] = {0, _slice.Top / size.Y, 1 - _slice.Bottom / size.Y, 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            painter.Draw({{xs[column], ys[row + 1]}, {xs[column + 1] - xs[column], ys[row] - ys[row + 1]}}, Color(),
                         paint, {{us[column], vs[row]}, {us[column + 1] - us[column], vs[row + 1] - vs[row]}});
        }
    }
}

REFLECT(Image, Graphic) {
    PROPERTIES(Sprite, Slice, FillMethod, FillAmount, PreserveAspect, Cover, Round, Grayscale);
    METHODS(SetNativeSize);
}

}  // namespace narvelle
