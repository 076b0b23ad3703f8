#pragma once

#include <memory>
#include <string_view>

#include "platform/render/Picture.h"

namespace narvelle {

/// Decodes the Theora pictures of an Ogg file in memory, one after the other. The bytes must outlive it.
class TheoraStream {
public:
    /// Null when the bytes hold no readable video.
    static std::unique_ptr<TheoraStream> Open(std::string_view bytes);
    ~TheoraStream();

    int Width() const;
    int Height() const;
    double FramesPerSecond() const;

    /// Passes over the frames that are left, without decoding them, and counts them.
    int CountFrames();
    /// Decodes the next frame; false at the end. A damaged frame repeats the one before.
    bool Advance();
    /// Writes the current frame into a picture of the video's size.
    void CopyTo(Picture& picture);

private:
    struct Decoder;
    TheoraStream();

    std::unique_ptr<Decoder> _decoder;
};

}  // namespace narvelle
