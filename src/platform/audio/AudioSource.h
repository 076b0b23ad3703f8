#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace narvelle {

struct Voice;

/// Plays one clip at a time; several sources sound together. It holds while the application is paused, and stops when
/// its object is deactivated.
class AudioSource : public Component {
public:
    AudioSource();

    AudioClipPtr Clip() const;
    /// Stops the source.
    void SetClip(AudioClipPtr clip);
    float Volume() const;
    /// Kept between 0 and 1.
    void SetVolume(float volume);
    bool Mute() const;
    void SetMute(bool mute);
    bool Loop() const;
    void SetLoop(bool loop);
    /// Seconds into the clip; 0 again once it has ended or was stopped.
    float Time() const;
    void SetTime(float seconds);

    /// Plays from `Time`, or from the start when it is playing already. Without a clip nothing happens.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// False while paused.
    bool IsPlaying() const;

    void OnHide() override { Stop(); }
    void OnAppPause(bool paused) override;

private:
    std::shared_ptr<Voice> _voice;
};

}  // namespace narvelle
