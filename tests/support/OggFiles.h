#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Files.h"

namespace narvelle::ogg_files {

/// One page of an Ogg stream that holds the packets whole, with its checksum.
Bytes Page(std::uint32_t serial, std::uint32_t sequence, std::int64_t granule, int flags,
           const std::vector<std::string>& packets);
inline constexpr int kFirstPage = 0x02;
inline constexpr int kLastPage = 0x04;

/// A valid Vorbis stream of 64 silent frames in 200 bytes or so, with about the smallest setup that a stream can have:
/// one codebook, of 2^`codeLength` codes of that length.
Bytes TinyVorbisStream(std::uint32_t serial, int codeLength = 1);

/// Where a packet that lies whole on one page is in the file.
struct Span {
    std::size_t Offset;
    std::size_t Size;
};
/// Of the page that begins at `page`, counting packets from 0.
Span PacketOn(std::string_view file, std::size_t page, int packet);
/// The offsets of the file's pages.
std::vector<std::size_t> Pages(std::string_view file);
/// Writes each page's checksum anew, as whoever changed a page would.
void PutChecksumsRight(Bytes& file);

/// The setup header of the file's Vorbis stream, which an encoder puts whole on the page after the first.
Span VorbisSetupHeader(std::string_view file);
/// Makes the first code of the setup header's first codebook one bit longer or shorter, which leaves a gap in the code
/// tree or one code too many, and writes the checksums anew. As an encoder writes that book, its lengths are neither
/// ordered nor sparse.
void BreakFirstCodebook(Bytes& file);

}  // namespace narvelle::ogg_files
