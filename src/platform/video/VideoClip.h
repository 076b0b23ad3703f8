#pragma once

#include "platform/audio/AudioClip.h"

namespace narvelle {

/// An Ogg Theora film, with or without Vorbis sound.
class VideoClip : public Asset {
public:
    /// Throws a `FileError` when the file holds no readable video.
    explicit VideoClip(AssetSource::File file);
    static std::shared_ptr<VideoClip> Read(AssetSource& source, const std::string& name);

    int FrameCount() const { return _frameCount; }
    /// Null for a silent film.
    const AudioClipPtr& Sound() const { return _sound; }
    std::string_view Encoded() const { return _sound ? _sound->Encoded() : _encoded; }

private:
    Bytes _encoded;  ///< empty when the sound keeps the file
    AudioClipPtr _sound;
    int _frameCount = 0;
};

using VideoClipPtr = std::shared_ptr<VideoClip>;

}  // namespace narvelle
