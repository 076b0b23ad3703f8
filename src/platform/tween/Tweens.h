#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

/// Starts tweens. Each takes the value to reach and the seconds of game time, and starts from the value that it finds
/// when it begins. Tweens go on while their object is inactive, and two on one value run together.
namespace narvelle::Tweens {

Tween Sequence(const Owner* owner);
Tween Value(const Owner* owner, double from, double to, float seconds, std::function<void(double)> set);

Tween Fade(Fadeable* target, float alpha, float seconds);
/// To a world position.
Tween Move(ObjectArg target, Vec2 to, float seconds);
Tween LocalMove(ObjectArg target, Vec2 to, float seconds);
Tween LocalMoveX(ObjectArg target, float x, float seconds);
Tween LocalMoveY(ObjectArg target, float y, float seconds);
Tween AnchoredMove(ObjectArg target, Vec2 to, float seconds);
Tween AnchoredMoveX(ObjectArg target, float x, float seconds);
Tween AnchoredMoveY(ObjectArg target, float y, float seconds);
/// To a size delta.
Tween Resize(ObjectArg target, Vec2 to, float seconds);
Tween Scale(ObjectArg target, Vec2 to, float seconds);
Tween Scale(ObjectArg target, float to, float seconds);
Tween Rotate(ObjectArg target, float degrees, float seconds);
/// To a local position, in that many hops of that height.
Tween LocalJump(ObjectArg target, Vec2 to, float height, int hops, float seconds);

// A punch swings out by `strength` and dies down to where it began. `vibrato` is the swings a second, and `elasticity`
// how far, from 0 to 1, it swings to the other side.
Tween PunchPosition(ObjectArg target, Vec2 strength, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(ObjectArg target, Vec2 strength, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(ObjectArg target, float degrees, float seconds, int vibrato = 10, float elasticity = 1);

/// Kills the sequences and values of an owner, the fades of a component, or the other tweens of an object.
void KillAll(const Owner* owner);

}  // namespace narvelle::Tweens
