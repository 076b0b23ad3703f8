/*
 * Decodes the Theora video of an Ogg file that is held in memory. Bytes become pages, pages become
 * packets, and each packet goes to the decoder, whose latest frame can be copied out as RGBA. The
 * stream must be opened first, which reads the headers, then advanced, and then copied from.
 * Reading only goes forward, and counting the frames uses up the same packets as advancing does.
 */
#include "platform/video/TheoraStream.h"

#include <theora/theoradec.h>

#include <algorithm>

namespace narvelle {

// `Unread` is only a view, so the file's bytes must outlive the stream.
struct TheoraStream::Decoder {
    std::string_view Unread;
    ogg_sync_state Sync{};
    ogg_stream_state Stream{};
    th_info Info{};
    th_comment Comment{};
    th_setup_info* Setup = nullptr;
    th_dec_ctx* Context = nullptr;

    // Feeds the file in pieces of 16 KiB until a page is complete, so 40 KiB go in as 16, 16 and
    // 8. The page points into the buffer of `Sync` and must be used before the next call.
    bool NextPage(ogg_page& page) {
        constexpr std::size_t kPiece = 16 << 10;
        while (ogg_sync_pageout(&Sync, &page) != 1) {
            if (Unread.empty()) return false;
            const std::size_t size = Unread.copy(ogg_sync_buffer(&Sync, kPiece), kPiece);
            ogg_sync_wrote(&Sync, static_cast<long>(size));
            Unread.remove_prefix(size);
        }
        return true;
    }

    // A packet may be spread over several pages, so pages are added until one is whole. False
    // means that the file has ended.
    bool NextPacket(ogg_packet& packet) {
        for (ogg_page page; ogg_stream_packetout(&Stream, &packet) != 1;) {
            if (!NextPage(page)) return false;
            ogg_stream_pagein(&Stream, &page);  // refuses the pages of other streams
        }
        return true;
    }

    /// Finds the video among the file's streams and reads its three headers.
    bool ReadHeaders() {
        ogg_packet packet;
        const auto isHeader = [&] { return th_decode_headerin(&Info, &Comment, &Setup, &packet) > 0; };
        // In an Ogg file the first pages of all streams come before any other page, so the search
        // ends at the first page without that mark. `Stream` is set to each candidate in turn and
        // stays with the one whose first packet is a Theora header.
        for (ogg_page page; NextPage(page) && ogg_page_bos(&page);) {
            ogg_stream_reset_serialno(&Stream, ogg_page_serialno(&page));
            ogg_stream_pagein(&Stream, &page);
            if (ogg_stream_packetout(&Stream, &packet) == 1 && isHeader()) {
                // The first header has been read by now. The comment and the setup header must
                // follow before a decoder can be made.
                return NextPacket(packet) && isHeader() && NextPacket(packet) && isHeader();
            }
        }
        return false;
    }
};

TheoraStream::TheoraStream() : _decoder(std::make_unique<Decoder>()) { ogg_stream_init(&_decoder->Stream, 0); }

// Also runs for a stream that failed to open, when the context or the setup may still be null.
// Both free functions accept that.
TheoraStream::~TheoraStream() {
    th_decode_free(_decoder->Context);
    th_setup_free(_decoder->Setup);
    th_comment_clear(&_decoder->Comment);
    ogg_stream_clear(&_decoder->Stream);
    ogg_sync_clear(&_decoder->Sync);
}

std::unique_ptr<TheoraStream> TheoraStream::Open(std::string_view bytes) {
    constexpr unsigned kLongestSide = 4096;
    std::unique_ptr<TheoraStream> stream(new TheoraStream());
    Decoder& decoder = *stream->_decoder;
    decoder.Unread = bytes;
    // The size is checked before the decoder is made, because its frame buffers are as large as
    // the header says.
    if (!decoder.ReadHeaders() || std::max(decoder.Info.frame_width, decoder.Info.frame_height) > kLongestSide ||
        stream->Width() == 0 || stream->Height() == 0) {
        return nullptr;
    }
    decoder.Context = th_decode_alloc(&decoder.Info, decoder.Setup);
    return decoder.Context ? std::move(stream) : nullptr;
}

// The visible picture, not the coded frame, whose sides are multiples of 16. A video 1080 high is
// coded as 1088.
int TheoraStream::Width() const { return static_cast<int>(_decoder->Info.pic_width); }

int TheoraStream::Height() const { return static_cast<int>(_decoder->Info.pic_height); }

double TheoraStream::FramesPerSecond() const {
    return static_cast<double>(_decoder->Info.fps_numerator) / _decoder->Info.fps_denominator;
}

// Reads to the end without decoding, so nothing is left to advance through. Counting and playing
// need a stream each.
int TheoraStream::CountFrames() {
    int count = 0;
    for (ogg_packet packet; _decoder->NextPacket(packet);) ++count;
    return count;
}

bool TheoraStream::Advance() {
    ogg_packet packet;
    if (!_decoder->NextPacket(packet)) return false;
    th_decode_packetin(_decoder->Context, &packet, nullptr);
    return true;
}

// Converts the latest frame to RGBA. The picture sets the number of rows and columns, so it must
// be no larger than `Width` and `Height`. When the decoder has no frame to give, the picture and
// its version stay as they are.
void TheoraStream::CopyTo(Picture& picture) {
    th_ycbcr_buffer planes;
    if (th_decode_ycbcr_out(_decoder->Context, planes) != 0 || !planes[0].data) return;
    const th_info& info = _decoder->Info;
    // The colour planes are half as wide unless the format is 4:4:4, and half as high only in
    // 4:2:0. Column 5 then takes its colour from column 2.
    const int shiftX = info.pixel_fmt != TH_PF_444;
    const int shiftY = info.pixel_fmt == TH_PF_420;
    const auto sample = [&](int plane, int x, int y) { return planes[plane].data[y * planes[plane].stride + x]; };
    // Adding 128 rounds to the nearest value before the scale is taken off, and the clamp catches
    // colours outside the range. A luma of 235 without colour gives 65262 and so 255.
    const auto toByte = [](int scaled) { return static_cast<std::uint8_t>(std::clamp((scaled + 128) >> 8, 0, 255)); };

    for (int row = 0; row < picture.Height; ++row) {
        for (int column = 0; column < picture.Width; ++column) {
            // The visible picture may start inside the frame. The shift is added before halving,
            // so that brightness and colour come from the same spot.
            const int x = column + static_cast<int>(info.pic_x);
            const int y = row + static_cast<int>(info.pic_y);
            // BT.601, scaled by 256.
            const int luma = 298 * (sample(0, x, y) - 16);
            const int blue = sample(1, x >> shiftX, y >> shiftY) - 128;
            const int red = sample(2, x >> shiftX, y >> shiftY) - 128;
            std::uint8_t* pixel = picture.At(column, row);
            pixel[0] = toByte(luma + 409 * red);
            pixel[1] = toByte(luma - 100 * blue - 208 * red);
            pixel[2] = toByte(luma + 516 * blue);
            pixel[3] = 255;
        }
    }
    // Goes up only after the whole frame is written, so a changed number stands for a complete
    // picture.
    ++picture.Version;
}

}  // namespace narvelle
