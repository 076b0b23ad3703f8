/*
 * Turns an .ogv file into a film by counting its frames once and probing the same bytes for sound.
 * The bytes then have one owner, the sound clip or the film itself, and `Encoded` reads from
 * whichever holds them.
 */
#include "platform/video/VideoClip.h"

#include "platform/audio/VorbisStream.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/video/TheoraStream.h"

namespace narvelle {

VideoClip::VideoClip(AssetSource::File file) : Asset(file.Name) {
    if (const auto stream = TheoraStream::Open(file.Content)) _frameCount = stream->CountFrames();
    if (_frameCount == 0) throw FileError(Format("{} is not an Ogg Theora video", file.Origin));
    bool hasSound = false;
    try {
        hasSound = VorbisStream::Open(file.Content, file.Origin) != nullptr;
    } catch (const FileError& error) {
        Log::Error("{}", error.what());  // the pictures play on without it
    }
    if (hasSound) {
        // Both probes above read the file's bytes in place, so the file is moved only after they
        // are done.
        _sound = std::make_shared<AudioClip>(std::move(file));
    } else {
        _encoded = std::move(file.Content);
    }
}

VideoClipPtr VideoClip::Read(AssetSource& source, const std::string& name) {
    auto file = source.ReadFile(name, ".ogv");
    return file ? std::make_shared<VideoClip>(std::move(*file)) : nullptr;
}

}  // namespace narvelle
