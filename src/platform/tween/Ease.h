#pragma once

namespace narvelle {

enum class Ease { Linear, InQuad, OutQuad, InOutSine, InOutExpo, OutBack, InOutBounce };

/// How far along its way a tween is when that fraction of its time has passed.
float Eased(Ease ease, float time);

}  // namespace narvelle
