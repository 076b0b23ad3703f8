/*
 * Adds a video player and an audio source to its object, joins them, and shows the player's
 * texture in a raw image. PlayVideo sets the clip and must come before PrepareVideo, which starts
 * playback and then follows it frame by frame.
 */
#include "ui/widgets/VideoStream.h"

#include "core/CDebug.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Application.h"

namespace narvelle {

void VideoStream::OnCreate() {
    // This setting belongs to the whole application, and nothing here puts it back.
    Application::Current().RunInBackground = true;
    videoPlayer = Object()->AddComponent<VideoPlayer>();
    audioSource = Object()->AddComponent<AudioSource>();
    videoPlayer->TargetAudioSource = audioSource;
}

void VideoStream::PlayVideo(VideoClipPtr clip, bool isLooping) {
    CDebug::Log("tes video {}", clip ? clip->FrameCount() : 0);
    videoPlayer->SetClip(std::move(clip));
    videoPlayer->IsLooping = isLooping;
    image->SetPicture(videoPlayer->Texture());
}

Routine VideoStream::PrepareVideo() {
    if (!videoPlayer->IsPrepared()) {
        CDebug::Log("Preparing Video");
        co_await Seconds(1);
    }
    CDebug::Log("Done Preparing Video");
    // The texture is taken again here, after the wait, because PlayVideo took it before playback.
    image->SetPicture(videoPlayer->Texture());
    videoPlayer->Play();
    CDebug::Log("Playing Video");
    while (videoPlayer->IsPlaying()) {
        CDebug::LogWarning("Video Time: {}", ToInt(videoPlayer->Time()));
        co_await NextFrame();
    }
    CDebug::Log("Done Playing Video");
}

void VideoStream::StopVideo() {
    // The routine goes first: one still in its wait would otherwise call Play after the stop.
    playRoutine.Stop();
    videoPlayer->Stop();
    audioSource->Stop();
}

REFLECT(VideoStream) {
    FIELDS(image);
    METHODS(StopVideo);
}

}  // namespace narvelle
