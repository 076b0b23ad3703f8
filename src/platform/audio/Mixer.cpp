/*
 * Adds the running voices into the device's buffer and converts each from its clip's rate to the
 * device's. With a device, Mix does this in the device's callback under the lock; without one,
 * AdvanceSilently moves the voices on with the application's ticks, so that clips still end and
 * loop.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>

#include "platform/scene/Application.h"

namespace narvelle {
namespace {

void Advance(Voice& voice, double seconds) {
    voice.Seconds += seconds;
    if (voice.Seconds < voice.Clip->Length()) return;
    if (voice.Loop) {
        // Keeps the overshoot: in a 2-second clip 2.01 goes on at 0.01. The remainder also covers
        // a tick longer than the clip.
        voice.Seconds = std::fmod(voice.Seconds, voice.Clip->Length());
    } else {
        voice.Stop();
    }
}

void MixInto(std::span<StereoFrame> output, Voice& voice) {
    constexpr float kGlide = 200.0f / AudioDevice::kRate;  // the whole range in 5 ms
    // The clip's bytes were taken when it was made, so here on the audio thread they open again and throw nothing.
    if (!voice.Stream) voice.Stream = VorbisStream::Open(voice.Clip->Encoded(), voice.Clip->Name());
    const int rate = voice.Stream->Rate();
    for (auto frame = output.begin(); frame != output.end() && voice.IsRunning(); ++frame) {
        // In a clip of 24,000 frames a second, 3/48,000 s is position 1.5, halfway between frames
        // 1 and 2.
        const double position = voice.Seconds * rate;
        const auto index = static_cast<std::int64_t>(position);
        const auto fraction = static_cast<float>(position - index);
        const StereoFrame before = voice.Stream->FrameAt(index);
        const StereoFrame after = voice.Stream->FrameAt(index + 1);
        // Moves by at most 1/240 per frame, so going from mute to volume 1 takes 240 frames.
        voice.Gain += std::clamp(voice.TargetGain() - voice.Gain, -kGlide, kGlide);
        frame->Left += voice.Gain * (before.Left + (after.Left - before.Left) * fraction);
        frame->Right += voice.Gain * (before.Right + (after.Right - before.Right) * fraction);
        // This may stop the voice and drop its stream, which is why the loop checks IsRunning
        // before it reads again.
        Advance(voice, 1.0 / AudioDevice::kRate);
    }
}

}  // namespace

void Voice::Stop() {
    Status = State::Stopped;
    Seconds = 0;
    Stream.reset();
}

Mixer::Mixer() : _device(Context::Current().Find<AudioDevice>()) {
    if (_device) {
        _device->Start([this](std::span<StereoFrame> output) { Mix(output); });
    } else {
        Application::Current().OnTick.Subscribe(this, &Mixer::AdvanceSilently);
    }
}

Mixer::~Mixer() {
    // The callback uses the mutex and the voices, so it must end before they are destroyed.
    if (_device) _device->Stop();
}

std::shared_ptr<Voice> Mixer::AddVoice() {
    const auto lock = Lock();
    std::erase_if(_voices, [](const auto& voice) { return voice.expired(); });
    auto voice = std::make_shared<Voice>();
    _voices.push_back(voice);
    return voice;
}

void Mixer::Mix(std::span<StereoFrame> output) {
    // Voices are added to what the buffer holds, so it has to begin as silence.
    std::ranges::fill(output, StereoFrame());
    const auto lock = Lock();
    for (const auto& entry : _voices) {
        if (const auto voice = entry.lock(); voice && voice->IsRunning()) MixInto(output, *voice);
    }
    // Loud voices can add up beyond the range: 0.8 and 0.7 make 1.5, which is cut to 1.
    for (StereoFrame& frame : output) frame = {std::clamp(frame.Left, -1.f, 1.f), std::clamp(frame.Right, -1.f, 1.f)};
}

void Mixer::AdvanceSilently(double seconds) {
    for (const auto& entry : _voices) {
        if (const auto voice = entry.lock(); voice && voice->IsRunning()) Advance(*voice, seconds);
    }
}

}  // namespace narvelle
