#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace narvelle {

struct StereoFrame {
    float Left = 0;
    float Right = 0;
};

/// Decodes the Vorbis sound of an Ogg file in memory, piece by piece. The bytes must outlive it.
class VorbisStream {
public:
    /// Null when the bytes hold no readable sound. Throws a `FileError` that names `origin` when they hold one that the
    /// game refuses, as the library would crash on it, hang or take memory for it that no sound needs.
    static std::unique_ptr<VorbisStream> Open(std::string_view bytes, std::string_view origin);
    ~VorbisStream();

    int Rate() const;
    std::int64_t FrameCount() const;
    /// Silence beyond the end and where the data is damaged. Reading on from the last frame is cheap.
    StereoFrame FrameAt(std::int64_t index);

private:
    struct Decoder;
    VorbisStream();
    void Decode(std::int64_t index);

    std::unique_ptr<Decoder> _decoder;
    std::vector<StereoFrame> _frames;
    std::int64_t _firstFrame = 0;
};

}  // namespace narvelle
