#pragma once

#include "platform/render/Sprite.h"
#include "platform/widgets/Graphic.h"

namespace narvelle {

/// Throws particles in its colour from the object's pivot. They slow down, shrink and fade.
class ParticleBurst : public Graphic {
public:
    /// More would look no different, and each costs a quad in every frame.
    static constexpr int kMostParticles = 1000;

    ParticleBurst() { SetRaycastTarget(false); }

    /// Without one the particles are discs.
    SpritePtr Sprite;
    /// Content may ask for any number: what is drawn stops at `kMostParticles`.
    int Count = 24;
    float ParticleSize = 48;
    /// How far the fastest particle flies.
    float Radius = 220;
    /// How far gravity pulls a particle down in its life; below 0 they rise.
    float Fall = 60;
    float Seconds = 0.9f;
    /// A looping one sends its particles one after another until it is stopped.
    bool Loop = false;
    bool PlayOnShow = true;

    /// Starts again from the beginning.
    void Play() { Change(_time, 0.0f); }
    void Stop() { Change(_time, std::nullopt); }
    bool IsPlaying() const { return _time.has_value(); }

    void OnShow() override;
    void OnHide() override { Stop(); }
    void OnFrame() override;
    void Draw(Painter& painter) const override;

private:
    std::optional<float> _time;
};

}  // namespace narvelle
