#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Component.h"

namespace narvelle {

/// Lets two fingers zoom the picture on its object, one finger drag it, and a double tap put it back.
class PinchZoom : public Component {
public:
    void OnBegin() override;
    void OnFrame() override;
    void OnHide() override { SetPinching(false); }

    /// Shown during a pinch, so that the fingers press nothing below.
    Handle<SceneObject> touchBlockLayer;
    /// Added or taken in each frame of a pinch.
    float scale_factor = 0.07f;
    float MAXSCALE = 6;
    float MIN_SCALE = 1;

private:
    void checkDragPosition(Vec2 position);
    void checkForMultiTouch();
    void Zoom(float spread);
    void PutBack();
    void SetPinching(bool pinching);

    bool _isPinch = false;
    Vec2 originalPos;
};

}  // namespace narvelle
