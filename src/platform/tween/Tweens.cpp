/*
 * Builds the tweens that change an object's position, size, scale, rotation or alpha, or a free
 * value. Most calls choose a property and a curve and pass them to `Follow`, which hands the
 * player a function to run at the start. That function reads the starting value and returns the
 * one that sets the value at each step. The target is also the owner, so the tween stops with it
 * and the captured pointer is not used afterwards.
 */
#include "platform/tween/Tweens.h"

#include <numbers>

#include "platform/base/Context.h"
#include "platform/tween/TweenPlayer.h"

namespace narvelle::Tweens {
namespace {

/// One of an object's values, by its getter and setter.
template <class T>
struct Property {
    // Pointers to members, so that one template serves every value below.
    T (SceneObject::*Get)() const;
    void (SceneObject::*Set)(T);
};

constexpr Property<Vec2> kWorldPosition{&SceneObject::WorldPosition, &SceneObject::SetWorldPosition};
constexpr Property<Vec2> kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Property<Vec2> kAnchoredPosition{&SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition};
constexpr Property<Vec2> kSizeDelta{&SceneObject::SizeDelta, &SceneObject::SetSizeDelta};
constexpr Property<Vec2> kScale{&SceneObject::Scale, &SceneObject::SetScale};
constexpr Property<float> kRotation{&SceneObject::Rotation, &SceneObject::SetRotation};

/// Exact at both ends.
template <class T>
T Mix(T from, T to, float way) {
    // A way beyond 1 carries on past the goal. Out-back gives about 1.046 at 0.8 of the time,
    // which takes a move from 0 to 100 to about 104.6.
    return from * (1 - way) + to * way;
}

/// `at` gives the value from the one at the start and how far along its way the tween is.
template <class T, class Curve>
Tween Follow(ObjectArg target, Property<T> property, float seconds, Curve at) {
    SceneObject* object = target.Get();
    return Service<TweenPlayer>().Start(object, seconds, [=] {
        // The outer function runs when the delay is over and reads `from` then. The inner one
        // keeps that value for the whole tween.
        return [=, from = (object->*property.Get)()](float way) { (object->*property.Set)(at(from, way)); };
    });
}

template <class T>
Tween To(ObjectArg target, Property<T> property, T to, float seconds) {
    return Follow(target, property, seconds, [to](T from, float way) { return Mix(from, to, way); });
}

// Reads the value anew at each step and replaces one axis of it, 0 for X and 1 for Y. A tween on
// the other axis can therefore run at the same time without being overwritten.
Tween AxisTo(ObjectArg target, Property<Vec2> property, int axis, float to, float seconds) {
    return Follow(target, property, seconds, [=, object = target.Get()](Vec2 from, float way) {
        Vec2 value = (object->*property.Get)();
        value[axis] = Mix(from[axis], to, way);
        return value;
    });
}

// Adds a damped sine wave to the starting value. With two swings, a strength of 30 and an
// elasticity of 1, it peaks at 30 and then at -10.
template <class T>
Tween Punch(ObjectArg target, Property<T> property, T strength, float seconds, int vibrato, float elasticity) {
    // A whole number of swings, and at least one, makes the sine end at zero. A vibrato of 10 over
    // 0.25 seconds gives 2.
    const float swings = std::max(1.0f, std::floor(vibrato * seconds));
    const auto at = [=](T from, float way) {
        const float swing = std::sin(way * swings * std::numbers::pi_v<float>);
        // Stays at 1 up to the first peak, which so reaches the full strength, and then falls
        // evenly to 0 at the end.
        const float damping = std::min(1.0f, (1 - way) / (1 - 0.5f / swings));
        return from + strength * (swing * damping * (swing < 0 ? elasticity : 1));
    };
    // The curve has its own timing, so the default ease would bend the swings.
    return Follow(target, property, seconds, at).SetEase(Ease::Linear);
}

}  // namespace

// Starts without length and grows with its parts. One that is still empty at the next advance
// finishes there, so the parts have to be added before that.
Tween Sequence(const Owner* owner) { return Service<TweenPlayer>().Start(owner, 0, nullptr); }

// Both ends are given here, so there is nothing to read when the tween begins.
Tween Value(const Owner* owner, double from, double to, float seconds, std::function<void(double)> set) {
    return Service<TweenPlayer>().Start(owner, seconds, [=] { return [=](float way) { set(Mix(from, to, way)); }; });
}

Tween Fade(Fadeable* target, float alpha, float seconds) {
    // The alpha is read when the tween begins, so a fade that follows another in a sequence goes
    // on from where that one ended.
    return Service<TweenPlayer>().Start(target, seconds, [=] {
        return [=, from = target->Alpha()](float way) { target->SetAlpha(Mix(from, alpha, way)); };
    });
}

Tween Move(ObjectArg target, Vec2 to, float seconds) { return To(target, kWorldPosition, to, seconds); }
Tween LocalMove(ObjectArg target, Vec2 to, float seconds) { return To(target, kLocalPosition, to, seconds); }
Tween LocalMoveX(ObjectArg target, float x, float seconds) { return AxisTo(target, kLocalPosition, 0, x, seconds); }
Tween LocalMoveY(ObjectArg target, float y, float seconds) { return AxisTo(target, kLocalPosition, 1, y, seconds); }
Tween AnchoredMove(ObjectArg target, Vec2 to, float seconds) { return To(target, kAnchoredPosition, to, seconds); }

Tween AnchoredMoveX(ObjectArg target, float x, float seconds) {
    return AxisTo(target, kAnchoredPosition, 0, x, seconds);
}

Tween AnchoredMoveY(ObjectArg target, float y, float seconds) {
    return AxisTo(target, kAnchoredPosition, 1, y, seconds);
}

Tween Resize(ObjectArg target, Vec2 to, float seconds) { return To(target, kSizeDelta, to, seconds); }
Tween Scale(ObjectArg target, Vec2 to, float seconds) { return To(target, kScale, to, seconds); }
Tween Scale(ObjectArg target, float to, float seconds) { return Scale(target, Vec2{to, to}, seconds); }
Tween Rotate(ObjectArg target, float degrees, float seconds) { return To(target, kRotation, degrees, seconds); }

// Adds a parabola for each hop to the straight way. With 2 hops, a quarter of the time is the
// middle of the first, where 4 * 0.5 * 0.5 gives the full height. At the end the remainder is 0,
// so the object lands exactly on `to`.
Tween LocalJump(ObjectArg target, Vec2 to, float height, int hops, float seconds) {
    const auto at = [=](Vec2 from, float way) {
        const float inHop = std::fmod(way * hops, 1.0f);
        return Mix(from, to, way) + Vec2{0, 4 * height * inHop * (1 - inHop)};
    };
    return Follow(target, kLocalPosition, seconds, at).SetEase(Ease::Linear);
}

Tween PunchPosition(ObjectArg target, Vec2 strength, float seconds, int vibrato, float elasticity) {
    return Punch(target, kLocalPosition, strength, seconds, vibrato, elasticity);
}

Tween PunchScale(ObjectArg target, Vec2 strength, float seconds, int vibrato, float elasticity) {
    return Punch(target, kScale, strength, seconds, vibrato, elasticity);
}

Tween PunchRotation(ObjectArg target, float degrees, float seconds, int vibrato, float elasticity) {
    return Punch(target, kRotation, degrees, seconds, vibrato, elasticity);
}

// The values stay as they are at that moment, and no completion callback runs.
void KillAll(const Owner* owner) { Service<TweenPlayer>().KillAllOf(owner); }

}  // namespace narvelle::Tweens
