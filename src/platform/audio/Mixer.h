#pragma once

#include <mutex>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/base/Owner.h"

namespace narvelle {

/// What one `AudioSource` plays. The mixer's lock guards it.
struct Voice {
    enum class State { Stopped, Playing, Paused };

    AudioClipPtr Clip;
    std::unique_ptr<VorbisStream> Stream;  ///< open while the clip is heard
    State Status = State::Stopped;
    double Seconds = 0;
    float Volume = 1;
    float Gain = 0;  ///< glides towards the volume, so that a change does not click
    bool Mute = false;
    bool Loop = false;
    bool Suspended = false;  ///< while the application is paused

    bool IsRunning() const { return Status == State::Playing && !Suspended; }
    float TargetGain() const { return Mute ? 0 : Volume; }
    void Stop();
};

/// Adds up all playing voices for the audio device.
class Mixer : public Owner {
public:
    Mixer();
    ~Mixer() override;

    /// The voice is mixed for as long as its owner keeps it.
    std::shared_ptr<Voice> AddVoice();
    [[nodiscard]] std::unique_lock<std::mutex> Lock() { return std::unique_lock(_mutex); }

private:
    void Mix(std::span<StereoFrame> output);
    void AdvanceSilently(double seconds);

    AudioDevice* _device;
    std::mutex _mutex;
    std::vector<std::weak_ptr<Voice>> _voices;
};

}  // namespace narvelle
