/*
 * Writes small Ogg files and damages existing ones in a controlled way. `Page` and
 * `TinyVorbisStream` build them from packets; `Pages` and `PacketOn` find pages and packets again,
 * as offsets into the file. After an edit the checksums must be set again with
 * `PutChecksumsRight`, or a reader drops the page before it gets to the changed bytes.
 */
#include "support/OggFiles.h"

#include <ogg/ogg.h>

#include <stdexcept>

namespace narvelle::ogg_files {
namespace {

// The fixed part of a page header. Its last byte, at 26, holds the number of lacing values that
// follow.
constexpr std::size_t kHeader = 27;

/// Packs fields least significant bit first, as Vorbis headers are.
class BitWriter {
public:
    explicit BitWriter(std::string start) : _bytes(std::move(start)) {}

    /// Bits beyond the 32nd are 0.
    BitWriter& Put(std::uint32_t value, int count) {
        // `_bit` counts only the bits put after `start`, so the first one opens a new byte.
        // `Put(5, 3)` makes that byte 0x05, and `Put(1, 1)` after it makes it 0x0D. A shift by 32
        // or more would be undefined, hence the test on `i`.
        for (int i = 0; i < count; ++i, ++_bit) {
            if (_bit % 8 == 0) _bytes.push_back('\0');
            if (i < 32 && (value >> i & 1)) _bytes.back() = static_cast<char>(_bytes.back() | 1 << (_bit % 8));
        }
        return *this;
    }
    std::string Bytes() const { return _bytes; }

private:
    std::string _bytes;
    int _bit = 0;
};

}  // namespace

Bytes Page(std::uint32_t serial, std::uint32_t sequence, std::int64_t granule, int flags,
           const std::vector<std::string>& packets) {
    std::string lacing;
    std::string body;
    for (const std::string& packet : packets) {
        // A packet of 600 bytes gives 255, 255, 90 and one of 510 gives 255, 255, 0. A value below
        // 255 marks the packet's end, so even the 0 is needed.
        lacing.append(packet.size() / 255, '\xff');
        lacing.push_back(static_cast<char>(packet.size() % 255));
        body += packet;
    }
    if (lacing.size() > 255) throw std::length_error("The packets don't fit on one page");
    BitWriter header("OggS");
    header.Put(0, 8).Put(flags, 8);
    header.Put(static_cast<std::uint32_t>(granule), 32).Put(static_cast<std::uint32_t>(granule >> 32), 32);
    // The checksum covers the whole page, so it stays 0 until the page is put together. The lacing
    // count has a single byte, hence the limit of 255 above.
    header.Put(serial, 32).Put(sequence, 32).Put(0, 32).Put(lacing.size(), 8);
    Bytes page = header.Bytes() + lacing + body;
    PutChecksumsRight(page);
    return page;
}

Bytes TinyVorbisStream(std::uint32_t serial, int codeLength) {
    BitWriter identification(std::string("\x01vorbis", 7));
    identification.Put(0, 32).Put(1, 8).Put(48'000, 32).Put(0, 96).Put(6, 4).Put(6, 4).Put(1, 1);
    BitWriter comment(std::string("\x03vorbis", 7));
    comment.Put(0, 32).Put(0, 32).Put(1, 1);
    // A codebook whose lengths are given in order, a floor of two points, a residue that codes nothing, one mapping and
    // one mode.
    const std::uint32_t codes = 1u << codeLength;
    BitWriter setup(std::string("\x05vorbis", 7));
    setup.Put(0, 8).Put(0x564342, 24).Put(1, 16).Put(codes, 24).Put(1, 1).Put(codeLength - 1, 5);
    // With n as `codeLength`, 2^n codes of length n fill the code tree, and their count takes n +
    // 1 bits: for 3, the number 8 takes 4 bits.
    setup.Put(codes, codeLength + 1).Put(0, 4);
    setup.Put(0, 6).Put(0, 16);
    setup.Put(0, 6).Put(1, 16).Put(0, 5).Put(0, 2).Put(6, 4);
    setup.Put(0, 6).Put(0, 16).Put(0, 72).Put(0, 6).Put(0, 8).Put(0, 4);
    setup.Put(0, 6).Put(0, 16).Put(0, 4).Put(0, 24);
    setup.Put(0, 6).Put(0, 1).Put(0, 32).Put(0, 8).Put(1, 1);
    const std::string silence(1, '\0');
    // The setup header is the second packet on the second page, where `VorbisSetupHeader` looks
    // for it. The last granule is 64 because blocks of 64 samples yield 32 for each packet after
    // the first.
    return Page(serial, 0, 0, kFirstPage, {identification.Bytes()}) +
           Page(serial, 1, 0, 0, {comment.Bytes(), setup.Bytes()}) +
           Page(serial, 2, 64, kLastPage, {silence, silence, silence});
}

std::vector<std::size_t> Pages(std::string_view file) {
    std::vector<std::size_t> pages;
    for (std::size_t at = 0; at + kHeader <= file.size() && file.substr(at, 4) == "OggS";) {
        pages.push_back(at);
        const std::size_t segments = static_cast<std::uint8_t>(file[at + 26]);
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments; ++i) body += static_cast<std::uint8_t>(file[at + kHeader + i]);
        at += kHeader + segments + body;
    }
    return pages;
}

// Packets are counted by where they end. With lacing values 30, 255, 45, packet 1 starts 30 bytes
// into the body and has 300 bytes. The rest of a packet from an earlier page counts as packet 0.
Span PacketOn(std::string_view file, std::size_t page, int packet) {
    const std::size_t segments = static_cast<std::uint8_t>(file[page + 26]);
    Span span{page + kHeader + segments, 0};
    for (std::size_t i = 0; i < segments; ++i) {
        const std::size_t lacing = static_cast<std::uint8_t>(file[page + kHeader + i]);
        span.Size += lacing;
        if (lacing == 255) continue;
        if (packet-- == 0) return span;
        span.Offset += span.Size;
        span.Size = 0;
    }
    throw std::out_of_range("No such packet ends on the page");
}

void PutChecksumsRight(Bytes& file) {
    const std::vector<std::size_t> pages = Pages(file);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        auto* header = reinterpret_cast<unsigned char*>(file.data() + pages[i]);
        const long headerSize = static_cast<long>(kHeader + header[26]);
        const std::size_t end = i + 1 < pages.size() ? pages[i + 1] : file.size();
        // Points into `file`, so the checksum is written in place.
        ogg_page page{header, headerSize, header + headerSize, static_cast<long>(end - pages[i] - headerSize)};
        ogg_page_checksum_set(&page);
    }
}

Span VorbisSetupHeader(std::string_view file) {
    const std::vector<std::size_t> pages = Pages(file);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (file.substr(PacketOn(file, pages[i], 0).Offset, 7) != "\x01vorbis") continue;
        const std::string_view serial = file.substr(pages[i] + 14, 4);
        for (std::size_t j = i + 1; j < pages.size(); ++j) {
            // Pages of other streams may lie in between, so the serial number finds the next page
            // of this one. Packet 0 there is the comment header.
            if (file.substr(pages[j] + 14, 4) == serial) return PacketOn(file, pages[j], 1);
        }
    }
    throw std::out_of_range("No Vorbis setup header");
}

void BreakFirstCodebook(Bytes& file) {
    // The first codebook begins on the header's ninth byte: a sync pattern, 16 bits of dimensions, 24 of entries, a
    // bit each for whether the lengths are ordered and whether they are sparse, and then 5 bits a length.
    const std::size_t codebook = VorbisSetupHeader(file).Offset + 8;
    if (file.substr(codebook, 3) != "BCV" || (file[codebook + 8] & 3) != 0)
        throw std::invalid_argument("The first codebook is not as an encoder writes it");
    // Bit 2 is the lowest bit of the first length, right after the two flags that the check above
    // wants clear. A stored 3 becomes 2, and lengths that filled the code tree no longer do.
    file[codebook + 8] = static_cast<char>(file[codebook + 8] ^ 1 << 2);
    PutChecksumsRight(file);
}

}  // namespace narvelle::ogg_files
