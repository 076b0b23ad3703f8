/*
 * Steers one voice of the mixer for a scene component. Methods that write to the voice, or read
 * what the mixer changes, hold the mixer's lock, because the audio thread may be mixing that
 * voice. The mixer refers to it weakly, so the source's own pointer keeps it alive.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/Mixer.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {
namespace {

auto Lock() { return Service<Mixer>().Lock(); }

/// NaN counts as 0.
float Within(float value, float max) { return value > 0 ? std::min(value, max) : 0; }

}  // namespace

AudioSource::AudioSource() : _voice(Service<Mixer>().AddVoice()) {}

// The mixer never writes these four, so reading them takes no lock.
AudioClipPtr AudioSource::Clip() const { return _voice->Clip; }
float AudioSource::Volume() const { return _voice->Volume; }
bool AudioSource::Mute() const { return _voice->Mute; }
bool AudioSource::Loop() const { return _voice->Loop; }

void AudioSource::SetClip(AudioClipPtr clip) {
    const auto lock = Lock();
    // Comes before the clip is replaced, because the open stream reads the old clip's bytes.
    _voice->Stop();
    _voice->Clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    const auto lock = Lock();
    _voice->Volume = Within(volume, 1);
}

void AudioSource::SetMute(bool mute) {
    const auto lock = Lock();
    _voice->Mute = mute;
}

void AudioSource::SetLoop(bool loop) {
    const auto lock = Lock();
    _voice->Loop = loop;
}

float AudioSource::Time() const {
    const auto lock = Lock();
    return static_cast<float>(_voice->Seconds);
}

void AudioSource::SetTime(float seconds) {
    const auto lock = Lock();
    // Without a clip the time is 0. In a 4-second clip 10 becomes 4, and the next step then ends
    // the clip or loops it.
    _voice->Seconds = Within(seconds, _voice->Clip ? _voice->Clip->Length() : 0);
}

void AudioSource::Play() {
    const auto lock = Lock();
    if (!_voice->Clip) return;
    // Only a source that was playing goes back to the start; a paused one carries on where it was.
    if (std::exchange(_voice->Status, Voice::State::Playing) == Voice::State::Playing) _voice->Seconds = 0;
    // Starts at the full volume instead of gliding up from an old gain.
    _voice->Gain = _voice->TargetGain();
}

void AudioSource::Stop() {
    const auto lock = Lock();
    _voice->Stop();
}

void AudioSource::Pause() {
    const auto lock = Lock();
    // A stopped source can't become paused, so UnPause never starts one.
    if (_voice->Status == Voice::State::Playing) _voice->Status = Voice::State::Paused;
}

void AudioSource::UnPause() {
    const auto lock = Lock();
    if (_voice->Status == Voice::State::Paused) _voice->Status = Voice::State::Playing;
}

bool AudioSource::IsPlaying() const {
    const auto lock = Lock();
    return _voice->Status == Voice::State::Playing;
}

void AudioSource::OnAppPause(bool paused) {
    const auto lock = Lock();
    // Kept apart from Status, so that a source paused by itself stays paused when the application
    // resumes.
    _voice->Suspended = paused;
}

REFLECT(AudioSource) { PROPERTIES(Clip, Volume, Mute, Loop, Time, IsPlaying); }

}  // namespace narvelle
