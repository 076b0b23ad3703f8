#pragma once

#include "platform/base/Enum.h"
#include "platform/render/Sprite.h"
#include "platform/widgets/Graphic.h"

namespace narvelle {

struct Paint;

/// A partial fill grows from the left or from the bottom.
enum class FillMethod { none, horizontal, vertical };
BOOST_DESCRIBE_ENUM(FillMethod, none, horizontal, vertical)

/// Draws a sprite in its colour. One that never had a sprite set is a plain rectangle; one set to null draws nothing.
class Image : public Graphic {
public:
    const SpritePtr& Sprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite);
    /// Drawn in place of the sprite while it is not null; a button's states use it.
    void SetOverrideSprite(SpritePtr sprite) { Change(_override, std::move(sprite)); }

    /// The sprite's borders that are not stretched. They shrink when the rectangle is too small for them.
    Edges Slice() const { return _slice; }
    void SetSlice(Edges slice) { Change(_slice, slice); }
    narvelle::FillMethod FillMethod() const { return _fillMethod; }
    void SetFillMethod(narvelle::FillMethod method) { Change(_fillMethod, method); }
    /// From 0 to 1. A sliced image keeps both its ends; any other is cut off.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    /// Fits the whole sprite into the rectangle, placed by the pivot.
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { Change(_preserveAspect, preserve); }
    /// Fills the rectangle with the middle of the sprite.
    bool Cover() const { return _cover; }
    void SetCover(bool cover) { Change(_cover, cover); }
    /// Fills the rectangle's inscribed circle with the middle of the sprite.
    bool Round() const { return _round; }
    void SetRound(bool round) { Change(_round, round); }
    bool Grayscale() const { return _grayscale; }
    void SetGrayscale(bool grayscale) { Change(_grayscale, grayscale); }

    /// Gives the object the sprite's size.
    void SetNativeSize();
    void Draw(Painter& painter) const override;

private:
    void DrawSliced(Painter& painter, Rect rect, const Paint& paint) const;

    SpritePtr _sprite;
    SpritePtr _override;
    bool _plain = true;
    Edges _slice;
    narvelle::FillMethod _fillMethod = narvelle::FillMethod::none;
    float _fillAmount = 1;
    bool _preserveAspect = false;
    bool _cover = false;
    bool _round = false;
    bool _grayscale = false;
};

}  // namespace narvelle
