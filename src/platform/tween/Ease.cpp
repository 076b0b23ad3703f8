#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace narvelle {
namespace {

/// One parabola for the fall and three ever smaller ones for the bounces.
float OutBounce(float t) {
    const auto arc = [x = t * 2.75f](float middle, float depth) { return (x - middle) * (x - middle) + 1 - depth; };
    if (t < 1 / 2.75f) return arc(0, 1);
    if (t < 2 / 2.75f) return arc(1.5f, 1 / 4.0f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 1 / 16.0f);
    return arc(2.625f, 1 / 64.0f);
}

float OutExpo(float t) { return 1 - std::exp2(-10 * t); }

/// The mirror image of an ease-out for the first half, and the ease-out itself for the second.
float InOut(float (*out)(float), float t) { return t < 0.5f ? (1 - out(1 - 2 * t)) / 2 : (1 + out(2 * t - 1)) / 2; }

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutSine: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
        case Ease::InOutExpo: return InOut(OutExpo, t);
        case Ease::OutBack: return 1 + (t - 1) * (t - 1) * (2.7f * (t - 1) + 1.7f);
        case Ease::InOutBounce: return InOut(OutBounce, t);
    }
    return t;
}

}  // namespace narvelle
