/*
 * Keeps a sound's encoded bytes and opens them once on construction, to refuse what can't be
 * decoded and to work out the length; that stream is then dropped.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/VorbisStream.h"
#include "platform/base/Format.h"

namespace narvelle {

AudioClip::AudioClip(AssetSource::File file) : Asset(std::move(file.Name)), _encoded(std::move(file.Content)) {
    const auto stream = VorbisStream::Open(_encoded, file.Origin);
    if (!stream) throw FileError(Format("{} is not an Ogg Vorbis sound", file.Origin));
    // 96,000 frames at 48,000 a second make 2 seconds.
    _length = static_cast<float>(stream->FrameCount()) / stream->Rate();
}

AudioClipPtr AudioClip::Read(AssetSource& source, const std::string& name) {
    auto file = source.ReadFile(name, ".ogg");
    return file ? std::make_shared<AudioClip>(std::move(*file)) : nullptr;
}

}  // namespace narvelle
