/*
 * Decodes Ogg Vorbis from memory through vorbisfile, whose callbacks read a byte view and keep
 * their place in `Offset`. `Open` has the bytes checked before the library sees them, then returns
 * a stream or null. `FrameAt` serves from a window of decoded frames, and `Decode` moves that
 * window when an index falls outside it.
 */
#include "platform/audio/VorbisStream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>

#include "platform/audio/VorbisCheck.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"

namespace narvelle {

// The library keeps this object's address as its data source, so it must not move while the file
// is open.
struct VorbisStream::Decoder {
    std::string_view Bytes;
    std::size_t Offset = 0;
    OggVorbis_File File{};

    static std::size_t Read(void* target, std::size_t size, std::size_t count, void* source) {
        auto& self = *static_cast<Decoder*>(source);
        const std::size_t copied = self.Bytes.copy(static_cast<char*>(target), size * count, self.Offset);
        // At the end nothing is copied and 0 is returned, which the library takes as the end of
        // the data.
        self.Offset += copied;
        return copied / size;
    }

    static int Seek(void* source, ogg_int64_t offset, int whence) {
        auto& self = *static_cast<Decoder*>(source);
        offset += whence == SEEK_CUR ? self.Offset : (whence == SEEK_END ? self.Bytes.size() : 0);
        // The end itself is a valid place. With 100 bytes, -10 from SEEK_END gives 90, and 101
        // from the start is refused.
        if (offset < 0 || offset > std::ssize(self.Bytes)) return -1;
        self.Offset = offset;
        return 0;
    }

    static long Tell(void* source) { return static_cast<long>(static_cast<Decoder*>(source)->Offset); }
};

VorbisStream::VorbisStream() : _decoder(std::make_unique<Decoder>()) {}

// `File` starts zeroed, so clearing it also works when opening failed.
VorbisStream::~VorbisStream() { ov_clear(&_decoder->File); }

std::unique_ptr<VorbisStream> VorbisStream::Open(std::string_view bytes, std::string_view origin) {
    constexpr int kHighestRate = 384'000;
    if (const std::string fault = VorbisCheck::Fault(bytes); !fault.empty())
        throw FileError(Format("{}: the sound is refused, as {}", origin, fault));
    std::unique_ptr<VorbisStream> stream(new VorbisStream());
    Decoder& decoder = *stream->_decoder;
    decoder.Bytes = bytes;
    // No close callback, since the bytes belong to the caller.
    const ov_callbacks callbacks{Decoder::Read, Decoder::Seek, nullptr, Decoder::Tell};
    if (ov_open_callbacks(&decoder, &decoder.File, nullptr, 0, callbacks) != 0) return nullptr;
    if (stream->Rate() <= 0 || stream->Rate() > kHighestRate || stream->FrameCount() <= 0) return nullptr;
    return stream;
}

int VorbisStream::Rate() const { return static_cast<int>(ov_info(&_decoder->File, 0)->rate); }

// -1 asks for the sum over all chained streams; a failure is negative, which `Open` turns into
// null.
std::int64_t VorbisStream::FrameCount() const { return ov_pcm_total(&_decoder->File, -1); }

StereoFrame VorbisStream::FrameAt(std::int64_t index) {
    if (index < _firstFrame || index >= _firstFrame + std::ssize(_frames)) Decode(index);
    return _frames[index - _firstFrame];
}

void VorbisStream::Decode(std::int64_t index) {
    constexpr int kPiece = 2048;
    // The frame before stays, since resampling looks at each frame together with the next.
    const bool readsOn = !_frames.empty() && index == _firstFrame + std::ssize(_frames);
    // With frames 0 to 1023 held and 1024 asked for, frame 1023 is kept and becomes `_firstFrame`;
    // after a jump nothing is kept.
    _frames.erase(_frames.begin(), _frames.end() - readsOn);
    _firstFrame = index - readsOn;

    OggVorbis_File* file = &_decoder->File;
    float** channels = nullptr;
    // Reading in sequence skips the seek, which is far slower than decoding on.
    const bool inPlace = ov_pcm_tell(file) == index || ov_pcm_seek(file, index) == 0;
    const long count = inPlace ? ov_read_float(file, &channels, kPiece, nullptr) : 0;
    // Fills the window with silence, so that `FrameAt` still finds its index and the next frames
    // cost no new attempt.
    if (count <= 0) return _frames.resize(kPiece);
    // Asked after the read, as channel counts can differ between chained streams. Mono plays on
    // both sides.
    const float* right = channels[ov_info(file, -1)->channels > 1 ? 1 : 0];
    for (long i = 0; i < count; ++i) _frames.push_back({channels[0][i], right[i]});
}

}  // namespace narvelle
