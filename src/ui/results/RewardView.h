#pragma once

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace narvelle {

/// A row of the chapter result: the experience and the money of one source.
class RewardView : public Component {
public:
    /// Counts both labels up.
    void Set(double xp, double cash);
    void SetTile(std::string text);
    void SetImage(SpritePtr sprite) { imageIcon->SetSprite(std::move(sprite)); }
    void Reset();

    Handle<Label> xpText;
    Handle<Label> cashText;
    Handle<Label> title;  ///< may be absent
    Handle<Image> imageIcon;
};

}  // namespace narvelle
