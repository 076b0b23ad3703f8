#pragma once

#include <memory>

#include "platform/base/Owner.h"
#include "platform/tween/Ease.h"

namespace narvelle {

struct TweenState;

/// Refers to a running animation or a sequence of them; `Tweens` starts them. It may be dropped, and every operation
/// on an empty, finished or killed one does nothing. A tween ends with its target and a sequence with its owner, and
/// then calls nothing back; wrap a callback in `Guard` when it belongs to something that may go first.
class Tween {
public:
    static constexpr int kForever = -1;
    enum class Loop { Restart, Yoyo };

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    /// The default is out-quad.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// Plays that many times in all. A sequence can only restart.
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    /// Replaces an earlier callback.
    Tween OnComplete(Action callback) const;

    // A sequence is put together in the frame in which it is made.

    /// Plays the tween after everything so far.
    Tween Append(const Tween& tween) const;
    /// Plays the tween beside the one last appended.
    Tween Join(const Tween& tween) const;
    Tween Insert(float atSeconds, const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action callback) const;

    bool IsActive() const;
    /// Stops it where it is, without calling back.
    void Kill() const;
    /// Jumps to its end and calls back. An endless one only stops.
    void Complete() const;

private:
    std::weak_ptr<TweenState> _state;
};

}  // namespace narvelle
