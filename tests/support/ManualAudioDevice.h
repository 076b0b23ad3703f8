#pragma once

#include <cmath>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/base/Context.h"

namespace narvelle {

/// An audio device from which the test takes the mixed samples itself. Clips advance only as far as it takes them.
class ManualAudioDevice : public AudioDevice {
public:
    /// Before the first audio source is made.
    static ManualAudioDevice& Provide(Context& context) {
        return static_cast<ManualAudioDevice&>(context.Provide<AudioDevice>(std::make_shared<ManualAudioDevice>()));
    }

    void Start(Fill fill) override { _fill = std::move(fill); }
    void Stop() override { _fill = nullptr; }

    std::vector<StereoFrame> Pull(double seconds) {
        std::vector<StereoFrame> frames(std::lround(seconds * kRate));
        if (_fill) _fill(frames);
        return frames;
    }

    /// The mean amplitude of the next stretch of sound.
    float Loudness(double seconds) {
        const auto frames = Pull(seconds);
        double sum = 0;
        for (const StereoFrame& frame : frames) sum += std::abs(frame.Left) + std::abs(frame.Right);
        return static_cast<float>(sum / (2 * frames.size()));
    }

private:
    Fill _fill;
};

}  // namespace narvelle
