#pragma once

#include "platform/video/VideoPlayer.h"
#include "platform/widgets/RawImage.h"

namespace narvelle {

/// Plays a film with its sound into a raw image:
///
///     stream->PlayVideo(clip, false);
///     stream->playRoutine = stream->StartRoutine(stream->PrepareVideo());
class VideoStream : public Component {
public:
    void OnCreate() override;

    /// Shows the clip's first frame.
    void PlayVideo(VideoClipPtr clip, bool isLooping);
    /// Starts picture and sound, and ends with them.
    Routine PrepareVideo();
    void StopVideo();

    Handle<RawImage> image;
    Handle<VideoPlayer> videoPlayer;
    Handle<AudioSource> audioSource;
    /// What `StopVideo` stops.
    RoutineHandle playRoutine;
};

}  // namespace narvelle
