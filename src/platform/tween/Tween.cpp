/*
 * Lets callers set up and steer a tween through a handle that doesn't keep it alive. The methods
 * lock the shared state, change it if it is still there, and the setters return the handle so that
 * calls can be chained. Nothing plays here except in `Complete`; the settings take effect when the
 * state is next moved in time. A part's delay and loops must be set before it joins a sequence,
 * because its length is measured at that moment.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/TweenState.h"

namespace narvelle {
namespace {

// The sequence now owns the part, and `IsPart` makes the player leave it alone. A part of length 1
// put at 1.5 stretches a sequence of 2 seconds to 2.5.
void AddPart(TweenState& sequence, double at, std::shared_ptr<TweenState> part) {
    if (!part) return;
    part->IsPart = true;
    sequence.Duration = std::max(sequence.Duration, at + part->Length());
    sequence.Parts.push_back({at, std::move(part)});
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    if (const auto state = _state.lock()) state->Easing = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto state = _state.lock()) state->Delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
    if (const auto state = _state.lock()) {
        state->Loops = count == 0 ? 1 : count;
        state->Yoyo = loop == Loop::Yoyo;
    }
    return *this;
}

Tween Tween::OnComplete(Action callback) const {
    if (const auto state = _state.lock()) state->OnComplete = std::move(callback);
    return *this;
}

// The old end becomes the start for this tween and for those joined to it. After appending 1 and 2
// seconds, a joined tween of 3 seconds runs from 1 to 4.
Tween Tween::Append(const Tween& tween) const {
    if (const auto state = _state.lock()) state->LastAppendedAt = state->Duration;
    return Join(tween);
}

Tween Tween::Join(const Tween& tween) const {
    if (const auto state = _state.lock()) AddPart(*state, state->LastAppendedAt, tween._state.lock());
    return *this;
}

Tween Tween::Insert(float atSeconds, const Tween& tween) const {
    if (const auto state = _state.lock()) AddPart(*state, atSeconds, tween._state.lock());
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    if (const auto state = _state.lock()) {
        // A tween joined after this starts together with the pause, not after it.
        state->LastAppendedAt = state->Duration;
        state->Duration += seconds;
    }
    return *this;
}

Tween Tween::AppendCallback(Action callback) const {
    const auto state = _state.lock();
    if (!state) return *this;
    // A step without length or value, whose completion is the callback. `step` keeps it alive
    // until the sequence holds it, as the handle is only a weak reference.
    const auto step = std::make_shared<TweenState>();
    step->Life = state->Life;
    step->OnComplete = std::move(callback);
    return Append(Tween(step));
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    return state && state->IsActive();
}

void Tween::Kill() const {
    if (const auto state = _state.lock()) state->Life.reset();
}

void Tween::Complete() const {
    const auto state = _state.lock();
    // This has to come before the kill, because a killed state no longer moves or calls back.
    if (state && state->Loops != kForever) state->Seek(state->Length());
    Kill();
}

}  // namespace narvelle
