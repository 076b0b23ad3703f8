#pragma once

#include "platform/bundles/AssetSource.h"

namespace narvelle {

/// An Ogg Vorbis sound. It stays compressed, and each source decodes it as it plays.
class AudioClip : public Asset {
public:
    /// Throws a `FileError` when the file holds no readable sound.
    explicit AudioClip(AssetSource::File file);
    static std::shared_ptr<AudioClip> Read(AssetSource& source, const std::string& name);

    /// In seconds.
    float Length() const { return _length; }
    std::string_view Encoded() const { return _encoded; }

private:
    Bytes _encoded;
    float _length;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace narvelle
