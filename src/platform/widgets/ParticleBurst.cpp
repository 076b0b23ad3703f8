/*
 * Plays a burst whose only running state is an optional time. OnFrame advances it, and Draw
 * derives every particle's place, size and opacity from that time and the particle's index, so
 * nothing is stored per particle.
 */
#include "platform/widgets/ParticleBurst.h"

#include "platform/base/Time.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/Painter.h"

namespace narvelle {

namespace {

/// Evenly spread values from 0 to 1 that look random, and leave the game's random source alone.
float Scatter(std::int64_t index, float irrational) {
    return std::fmod(static_cast<float>(index + 1) * irrational, 1.0f);
}

}  // namespace

void ParticleBurst::OnShow() {
    if (PlayOnShow) Play();
}

void ParticleBurst::OnFrame() {
    if (!_time) return;
    Change(_time, *_time + Time::Delta());
    if (!Loop && *_time >= Seconds) Stop();
}

void ParticleBurst::Draw(Painter& painter) const {
    const int count = std::clamp(Count, 0, kMostParticles);
    for (int i = 0; _time && i < count; ++i) {
        float age = *_time / Seconds;
        // Staggers the particles: at age 0.1, the second of four stands at -0.15. fmod keeps the
        // sign, so one that has not set out yet is skipped below.
        if (Loop) age = std::fmod(age - static_cast<float>(i) / static_cast<float>(count), 1.0f);
        // Written as a negation so that NaN, as from 0 / 0 seconds, is skipped too.
        if (!(age >= 0 && age < 1)) continue;

        const Vec2 direction = Transform::Make({}, 360 * Scatter(i, 0.618034f), {1, 1}).AxisX;
        // The cubic covers 87.5% of the way in the first half of the life.
        const float distance =
            Radius * std::lerp(0.35f, 1.0f, Scatter(std::int64_t{i} * i, 0.414214f)) * (1 - std::pow(1 - age, 3.0f));
        const Vec2 centre = direction * distance - Vec2{0, Fall * age * age};
        const Vec2 size =
            Vec2{ParticleSize, ParticleSize} * std::lerp(0.5f, 1.0f, Scatter(i, 0.569840f)) * (1 - age / 2);
        painter.Draw({centre - size / 2, size}, Color().WithAlpha(Alpha() * (1 - age * age)),
                     {.Sprite = Sprite.get(), .Round = !Sprite});
    }
}

REFLECT(ParticleBurst, Graphic) {
    OPTIONAL_FIELDS(Sprite, Count, ParticleSize, Radius, Fall, Seconds, Loop, PlayOnShow);
    METHODS(Play, Stop);
}

}  // namespace narvelle
