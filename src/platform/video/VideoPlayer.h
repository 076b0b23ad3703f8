#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/video/TheoraStream.h"
#include "platform/video/VideoClip.h"

namespace narvelle {

/// Plays a clip into a picture, which a `RawImage` can show, and its sound through an audio source.
class VideoPlayer : public Component {
public:
    VideoClipPtr Clip() const { return _clip; }
    /// Stops, and makes a new picture that shows the clip's first frame.
    void SetClip(VideoClipPtr clip);
    bool IsPrepared() const { return _clip != nullptr; }
    /// Null without a clip.
    PicturePtr Texture() const { return _picture; }

    /// From the start; the audio source is started with it.
    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }
    /// Seconds into the clip.
    double Time() const { return _seconds; }

    void OnFrame() override;
    void OnHide() override { Stop(); }

    bool IsLooping = false;
    Handle<AudioSource> TargetAudioSource;

private:
    void Rewind();
    void ShowFrame();

    VideoClipPtr _clip;
    std::unique_ptr<TheoraStream> _stream;
    PicturePtr _picture;
    double _seconds = 0;
    int _framesDecoded = 0;
    bool _playing = false;
};

}  // namespace narvelle
