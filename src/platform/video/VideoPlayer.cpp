/*
 * Keeps a picture in step with a clock of real seconds: `OnFrame` advances the clock and
 * `ShowFrame` decodes until the picture has caught up.
 */
#include "platform/video/VideoPlayer.h"

#include "platform/base/Format.h"
#include "platform/base/Time.h"
#include "platform/scene/Scene.h"

namespace narvelle {

void VideoPlayer::SetClip(VideoClipPtr clip) {
    Stop();
    // The stream reads bytes that the old clip owns, so it goes before the clip is replaced.
    _stream.reset();
    _picture.reset();
    _clip = std::move(clip);
    if (_clip) Rewind();
}

void VideoPlayer::Play() {
    if (!_clip) return;
    Rewind();
    _playing = true;
    if (!TargetAudioSource) return;
    TargetAudioSource->SetClip(_clip->Sound());
    TargetAudioSource->Play();
}

void VideoPlayer::Stop() {
    if (std::exchange(_playing, false) && TargetAudioSource) TargetAudioSource->Stop();
}

void VideoPlayer::OnFrame() {
    if (!_playing) return;
    _seconds += narvelle::Time::RealDelta();
    if (_seconds * _stream->FramesPerSecond() < _clip->FrameCount()) return ShowFrame();
    IsLooping ? Play() : Stop();
}

void VideoPlayer::Rewind() {
    _stream = TheoraStream::Open(_clip->Encoded());
    // Rewinding keeps the picture, so whoever shows it need not fetch it again when the film
    // loops.
    if (!_picture) _picture = std::make_shared<Picture>(_stream->Width(), _stream->Height());
    _seconds = 0;
    _framesDecoded = 0;
    ShowFrame();
}

void VideoPlayer::ShowFrame() {
    // At 30 frames a second, 0.5 seconds make 15 + 1 = 16 frames due; at 0 seconds the first is
    // already due.
    const int due = ToInt(_seconds * _stream->FramesPerSecond()) + 1;
    if (_framesDecoded >= due) return;
    while (_framesDecoded < due && _stream->Advance()) ++_framesDecoded;
    _stream->CopyTo(*_picture);
    Scene::MarkChanged();
}

}  // namespace narvelle
