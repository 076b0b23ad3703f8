#pragma once

#include "platform/render/Picture.h"
#include "platform/widgets/Graphic.h"

namespace narvelle {

/// Stretches a picture from memory over its rectangle, and follows that picture's changes.
class RawImage : public Graphic {
public:
    const PicturePtr& Picture() const { return _picture; }
    void SetPicture(PicturePtr picture) { Change(_picture, std::move(picture)); }

    void OnLateFrame() override;
    void Draw(Painter& painter) const override;

private:
    PicturePtr _picture;
    std::uint64_t _version = 0;
};

}  // namespace narvelle
