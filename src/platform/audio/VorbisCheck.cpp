#include "platform/audio/VorbisCheck.h"

#include <ogg/ogg.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/base/Format.h"

namespace narvelle {
namespace {

/// A music track or an effect is one stream and a video with its sound two. A few more leave room for a sound that a
/// tool joined from parts, while the library's walk over a chain, one call deeper for each stream, stays shallow.
constexpr int kMostStreams = 16;
/// What the numbers of one stream's setup header may ask the library to build: the codebooks' entries and their
/// vectors' values, and the residues' tables of classifications. The encoder's densest setting, six channels at its
/// best quality, asks for about 105,000; this is ten times that, some tens of megabytes in the library at most.
constexpr std::int64_t kMostCells = 1 << 20;
/// The library sorts a codebook's codes on the stack of the thread that decodes, a pointer each: a book of a million
/// entries overflows a stack of 8 MB, and one of 131,072 the megabyte that a phone gives a thread. The encoder's
/// largest book has 6,561.
constexpr std::uint32_t kMostEntries = 1 << 16;

constexpr std::size_t kHeader = 27;  ///< the bytes of a page's header before its segment table
constexpr unsigned char kFirstPage = 0x02;

struct Refusal {
    std::string Why;
};

template <class... Args>
void Require(bool condition, std::string_view pattern, const Args&... args) {
    if (!condition) throw Refusal{Format(pattern, args...)};
}

/// The fields of a Vorbis header, which are packed least significant bit first.
class Bits {
public:
    explicit Bits(std::string_view packet) : _bytes(packet) {}

    std::int64_t Left() const { return static_cast<std::int64_t>(_bytes.size() - _next) * 8 + _buffered; }

    /// Up to 32 bits.
    std::uint32_t Read(int count) {
        const std::uint32_t value = Peek(count);
        Drop(count);
        return value;
    }
    /// The next bits without reading them, with zeros beyond the end.
    std::uint32_t Peek(int count) {
        if (_buffered < count) Refill();
        return static_cast<std::uint32_t>(_buffer & ((std::uint64_t{1} << count) - 1));
    }
    /// Reads bits that were peeked at.
    void Drop(int count) {
        if (_buffered < count) throw Refusal{"it ends early"};
        _buffer >>= count;
        _buffered -= count;
    }
    bool Flag() { return Read(1) == 1; }

    void Skip(std::int64_t count) {
        if (count > Left()) throw Refusal{"it ends early"};
        if (count <= _buffered) {
            Read(static_cast<int>(count));
            return;
        }
        count -= _buffered;
        _buffer = 0;
        _buffered = 0;
        _next += static_cast<std::size_t>(count / 8);
        Read(static_cast<int>(count % 8));
    }

private:
    void Refill() {
        const std::size_t bytes = std::min<std::size_t>((64 - _buffered) / 8, _bytes.size() - _next);
        if (bytes == 0) return;
        std::uint64_t word = 0;
        if (_bytes.size() - _next >= sizeof(word)) {
            std::memcpy(&word, _bytes.data() + _next, sizeof(word));
            if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
        } else {
            for (std::size_t i = 0; i < bytes; ++i)
                word |= std::uint64_t{static_cast<std::uint8_t>(_bytes[_next + i])} << (i * 8);
        }
        if (bytes < sizeof(word)) word &= (std::uint64_t{1} << (bytes * 8)) - 1;
        _buffer |= word << _buffered;
        _buffered += static_cast<int>(bytes * 8);
        _next += bytes;
    }

    std::string_view _bytes;
    std::size_t _next = 0;  ///< the first byte not in the buffer
    std::uint64_t _buffer = 0;
    int _buffered = 0;
};

/// The number of bits of the largest number that is below `count`, as the headers count channels and entries.
int BitsFor(std::uint32_t count) { return count == 0 ? 0 : 32 - std::countl_zero(count); }

/// `base` to the power `exponent`, or `above` + 1 once it is beyond `above`.
std::int64_t PowerUpTo(std::int64_t base, std::int64_t exponent, std::int64_t above) {
    if (base <= 1 && exponent > 0) return base;
    std::int64_t power = 1;
    for (std::int64_t i = 0; i < exponent && power <= above; ++i) power *= base;
    return std::min(power, above + 1);
}

struct Codebook {
    std::uint32_t Dimensions = 0;
    std::uint32_t Entries = 0;
    bool HasVectors = false;
};

struct Setup {
    std::vector<Codebook> Codebooks;
    std::int64_t Cells = 0;
    int Channels = 0;

    const Codebook& Book(std::uint32_t number, std::string_view user) const {
        Require(number < Codebooks.size(), "{} names codebook {}, of {}", user, number, Codebooks.size());
        return Codebooks[number];
    }
    void Use(std::int64_t cells) {
        Cells += cells;
        Require(Cells <= kMostCells, "its codebooks and residues ask for more than {} table cells", kMostCells);
    }
};

void ReadIdentification(Bits& bits, Setup& setup) {
    Require(bits.Read(32) == 0, "its Vorbis version is not 0");
    setup.Channels = static_cast<int>(bits.Read(8));
    Require(setup.Channels > 0, "it has no channels");
    Require(bits.Read(32) > 0, "its rate is 0");
    bits.Skip(3 * 32);  // bit rates, which are only hints
    const std::uint32_t shortBlock = bits.Read(4);
    const std::uint32_t longBlock = bits.Read(4);
    Require(6 <= shortBlock && shortBlock <= longBlock && longBlock <= 13, "its block sizes are 2^{} and 2^{}",
            shortBlock, longBlock);
    Require(bits.Flag(), "its framing bit is missing");
}

/// Its lengths come from the file, and the library sets memory aside for each, so each must lie within the header.
void ReadComment(Bits& bits) {
    bits.Skip(std::int64_t{bits.Read(32)} * 8);
    for (std::uint32_t count = bits.Read(32); count > 0; --count) bits.Skip(std::int64_t{bits.Read(32)} * 8);
    Require(bits.Flag(), "its framing bit is missing");
}

/// The greatest number whose `dimensions`th power is at most `entries`.
std::int64_t LatticeValues(std::int64_t entries, std::int64_t dimensions) {
    std::int64_t low = 0;
    std::int64_t high = entries;
    while (low < high) {
        const std::int64_t middle = (low + high + 1) / 2;
        if (PowerUpTo(middle, dimensions, entries) <= entries) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

Codebook ReadCodebook(Bits& bits, Setup& setup, std::size_t number) {
    Require(bits.Read(24) == 0x564342, "codebook {} lacks its sync pattern", number);
    Codebook book{.Dimensions = bits.Read(16), .Entries = bits.Read(24)};
    Require(book.Entries <= kMostEntries, "codebook {} has {} entries, more than {}", number, book.Entries,
            kMostEntries);
    // Each code's share of the code space, counted in 2^-32.
    std::uint64_t space = 0;
    std::uint32_t codes = 0;
    if (!bits.Flag()) {
        // Each entry's length, after a flag for whether it has a code when the book is sparse. Most entries of a
        // sparse book have none, in long runs of zero flags, which are passed over a word at a time.
        const bool sparse = bits.Flag();
        Bits lengths = bits;  // a copy of its own, which the compiler can keep in registers
        for (std::uint32_t entry = 0; entry < book.Entries; ++entry) {
            if (sparse) {
                if (const auto unused =
                        std::min<std::uint32_t>(std::countr_zero(lengths.Peek(32)), book.Entries - entry)) {
                    lengths.Drop(static_cast<int>(unused));
                    entry += unused - 1;
                    continue;
                }
                lengths.Drop(1);
            }
            space += std::uint64_t{1} << (32 - (lengths.Read(5) + 1));
            ++codes;
        }
        bits = lengths;
    } else {
        std::uint32_t length = bits.Read(5) + 1;
        for (std::uint32_t entry = 0; entry < book.Entries; ++length) {
            Require(length <= 32, "codebook {} has codes longer than 32 bits", number);
            const std::uint32_t count = bits.Read(BitsFor(book.Entries - entry));
            Require(count <= book.Entries - entry, "codebook {} has more lengths than entries", number);
            space += std::uint64_t{count} << (32 - length);
            entry += count;
        }
        codes = book.Entries;
    }
    // The library can't build the decoding table of a code tree that is overfull or has gaps, apart from a lone code
    // of one bit; and once it has failed to, it decodes with an empty table and divides by its zero dimensions.
    constexpr std::uint64_t kFull = std::uint64_t{1} << 32;
    const bool loneBit = codes == 1 && space == kFull / 2;
    Require(codes == 0 || space == kFull || loneBit, "codebook {} has code lengths that make no code tree", number);
    setup.Use(book.Entries);

    const std::uint32_t lookup = bits.Read(4);
    Require(lookup <= 2, "codebook {} has lookup type {}", number, lookup);
    if (lookup == 0) return book;
    book.HasVectors = true;
    Require(book.Dimensions > 0, "codebook {} has vectors of no dimensions", number);
    setup.Use(std::int64_t{book.Entries} * book.Dimensions);
    bits.Skip(2 * 32);  // the least value and the step
    const int valueBits = static_cast<int>(bits.Read(4)) + 1;
    bits.Skip(1);
    const std::int64_t values =
        lookup == 1 ? LatticeValues(book.Entries, book.Dimensions) : std::int64_t{book.Entries} * book.Dimensions;
    Require(values <= bits.Left() / valueBits, "codebook {} has more values than its header holds", number);
    bits.Skip(values * valueBits);
    return book;
}

void ReadFloor(Bits& bits, const Setup& setup, std::uint32_t number) {
    const std::string name = Format("floor {}", number);
    const std::uint32_t type = bits.Read(16);
    Require(type <= 1, "{} has type {}", name, type);
    if (type == 0) {
        bits.Skip(8);
        Require(bits.Read(16) > 0, "{} has a rate of 0", name);
        Require(bits.Read(16) > 0, "{} has a Bark map of no size", name);
        bits.Skip(6 + 8);
        for (std::uint32_t books = bits.Read(4) + 1; books > 0; --books)
            Require(setup.Book(bits.Read(8), name).HasVectors, "{} uses a codebook without vectors", name);
        return;
    }
    std::array<std::uint32_t, 31> partitionClasses{};
    const std::uint32_t partitions = bits.Read(5);
    std::uint32_t classes = 0;
    for (std::uint32_t i = 0; i < partitions; ++i) {
        partitionClasses[i] = bits.Read(4);
        classes = std::max(classes, partitionClasses[i] + 1);
    }
    std::array<std::uint32_t, 16> dimensions{};
    for (std::uint32_t i = 0; i < classes; ++i) {
        dimensions[i] = bits.Read(3) + 1;
        const std::uint32_t subclasses = bits.Read(2);
        if (subclasses > 0) setup.Book(bits.Read(8), name);
        for (std::uint32_t j = 0; j < 1u << subclasses; ++j) {
            if (const std::uint32_t book = bits.Read(8); book > 0) setup.Book(book - 1, name);
        }
    }
    bits.Skip(2);
    const int rangeBits = static_cast<int>(bits.Read(4));
    std::vector<std::uint32_t> xs{0, 1u << rangeBits};
    for (std::uint32_t i = 0; i < partitions; ++i) {
        for (std::uint32_t j = 0; j < dimensions[partitionClasses[i]]; ++j) {
            Require(xs.size() < 65, "{} has more than 65 points", name);
            xs.push_back(bits.Read(rangeBits));
        }
    }
    std::ranges::sort(xs);
    Require(std::ranges::adjacent_find(xs) == xs.end(), "{} has two points at one place", name);
}

void ReadResidue(Bits& bits, Setup& setup, std::uint32_t number) {
    const std::string name = Format("residue {}", number);
    const std::uint32_t type = bits.Read(16);
    Require(type <= 2, "{} has type {}", name, type);
    bits.Skip(3 * 24);  // where it begins and ends, and the size of a partition
    const std::uint32_t classifications = bits.Read(6) + 1;
    const Codebook& classBook = setup.Book(bits.Read(8), name);
    Require(classBook.Dimensions > 0, "{}'s classification codebook has no dimensions", name);
    const std::int64_t words = PowerUpTo(classifications, classBook.Dimensions, classBook.Entries);
    Require(words <= classBook.Entries, "{} has more classification words than its codebook has entries", name);
    setup.Use(words * (1 + classBook.Dimensions));

    std::array<std::uint32_t, 64> cascades{};
    for (std::uint32_t i = 0; i < classifications; ++i) {
        cascades[i] = bits.Read(3);
        if (bits.Flag()) cascades[i] |= bits.Read(5) << 3;
    }
    for (std::uint32_t i = 0; i < classifications; ++i) {
        for (int stage = 0; stage < 8; ++stage) {
            if (cascades[i] & (1u << stage))
                Require(setup.Book(bits.Read(8), name).HasVectors, "{} uses a codebook without vectors", name);
        }
    }
}

void ReadMapping(Bits& bits, std::uint32_t floors, std::uint32_t residues, const Setup& setup, std::uint32_t number) {
    Require(bits.Read(16) == 0, "mapping {} is not of type 0", number);
    const std::uint32_t submaps = bits.Flag() ? bits.Read(4) + 1 : 1;
    if (bits.Flag()) {
        const int channelBits = BitsFor(static_cast<std::uint32_t>(setup.Channels - 1));
        for (std::uint32_t steps = bits.Read(8) + 1; steps > 0; --steps) {
            const std::uint32_t magnitude = bits.Read(channelBits);
            const std::uint32_t angle = bits.Read(channelBits);
            Require(magnitude != angle && std::max(magnitude, angle) < static_cast<std::uint32_t>(setup.Channels),
                    "mapping {} couples channels {} and {}", number, magnitude, angle);
        }
    }
    Require(bits.Read(2) == 0, "mapping {} has its reserved bits set", number);
    if (submaps > 1) {
        for (int channel = 0; channel < setup.Channels; ++channel)
            Require(bits.Read(4) < submaps, "mapping {} sends a channel to a submap it lacks", number);
    }
    for (std::uint32_t i = 0; i < submaps; ++i) {
        bits.Skip(8);
        Require(bits.Read(8) < floors, "mapping {} names a floor it lacks", number);
        Require(bits.Read(8) < residues, "mapping {} names a residue it lacks", number);
    }
}

void ReadSetup(Bits& bits, Setup& setup) {
    for (std::uint32_t count = bits.Read(8) + 1; setup.Codebooks.size() < count;)
        setup.Codebooks.push_back(ReadCodebook(bits, setup, setup.Codebooks.size()));
    for (std::uint32_t count = bits.Read(6) + 1; count > 0; --count)
        Require(bits.Read(16) == 0, "it has a time-domain transform");
    const std::uint32_t floors = bits.Read(6) + 1;
    for (std::uint32_t i = 0; i < floors; ++i) ReadFloor(bits, setup, i);
    const std::uint32_t residues = bits.Read(6) + 1;
    for (std::uint32_t i = 0; i < residues; ++i) ReadResidue(bits, setup, i);
    const std::uint32_t mappings = bits.Read(6) + 1;
    for (std::uint32_t i = 0; i < mappings; ++i) ReadMapping(bits, floors, residues, setup, i);
    for (std::uint32_t count = bits.Read(6) + 1, mode = 0; mode < count; ++mode) {
        bits.Skip(1);
        Require(bits.Read(16) == 0 && bits.Read(16) == 0, "mode {} has a window or transform of no known type", mode);
        Require(bits.Read(8) < mappings, "mode {} names a mapping it lacks", mode);
    }
    Require(bits.Flag(), "its framing bit is missing");
}

/// A header's own fields, after its type and the word "vorbis".
Bits Fields(std::string_view packet, int type) {
    Require(packet.size() >= 7 && packet[0] == type && packet.substr(1, 6) == "vorbis", "it is not a header of type {}",
            type);
    return Bits(packet.substr(7));
}

void CheckHeaders(const std::vector<std::string>& headers) {
    Setup setup;
    const std::string_view names[] = {"identification", "comment", "setup"};
    int header = 0;
    try {
        Bits identification = Fields(headers[0], 1);
        ReadIdentification(identification, setup);
        Bits comment = Fields(headers[++header], 3);
        ReadComment(comment);
        Bits rest = Fields(headers[++header], 5);
        ReadSetup(rest, setup);
    } catch (Refusal& refusal) {
        refusal.Why = Format("its {} header is damaged: {}", names[header], refusal.Why);
        throw;
    }
}

/// Clears the library's reading state when it goes.
struct OggReader {
    ogg_sync_state Sync{};
    ogg_stream_state Stream{};

    explicit OggReader(std::uint32_t serial) {
        ogg_sync_init(&Sync);
        ogg_stream_init(&Stream, static_cast<int>(serial));
    }
    OggReader(const OggReader&) = delete;
    ~OggReader() {
        ogg_stream_clear(&Stream);
        ogg_sync_clear(&Sync);
    }
};

/// The first three packets of the stream whose first page is at `start`, as the library reads them from there;
/// fewer when it finds no more, when the first packet does not end on its page or when a page between them is lost,
/// all of which the library refuses itself.
std::vector<std::string> HeadersFrom(std::string_view bytes, std::size_t start, std::uint32_t serial) {
    constexpr std::size_t kPiece = 8 << 10;
    OggReader reader(serial);
    std::string_view unread = bytes.substr(start);
    std::vector<std::string> packets;
    ogg_page page;
    ogg_packet packet;
    for (bool first = true; packets.size() < 3; first = false) {
        while (ogg_sync_pageout(&reader.Sync, &page) != 1) {
            if (unread.empty()) return packets;
            const std::size_t size = unread.copy(ogg_sync_buffer(&reader.Sync, kPiece), kPiece);
            ogg_sync_wrote(&reader.Sync, static_cast<long>(size));
            unread.remove_prefix(size);
        }
        if (ogg_stream_pagein(&reader.Stream, &page) != 0) continue;  // another stream's
        for (int got; packets.size() < 3 && (got = ogg_stream_packetout(&reader.Stream, &packet)) != 0;) {
            if (got < 0) return packets;
            packets.emplace_back(reinterpret_cast<const char*>(packet.packet), packet.bytes);
        }
        if (first && packets.empty()) return packets;
    }
    return packets;
}

/// Whether a whole page with its checksum right begins at `offset`, as the library's reader of pages takes one.
bool IsPage(std::string_view bytes, std::size_t offset) {
    if (bytes.size() - offset < kHeader) return false;
    const auto* header = reinterpret_cast<const unsigned char*>(bytes.data() + offset);
    const std::size_t headerSize = kHeader + header[26];
    if (bytes.size() - offset < headerSize) return false;
    std::size_t bodySize = 0;
    for (std::size_t i = kHeader; i < headerSize; ++i) bodySize += header[i];
    if (bytes.size() - offset - headerSize < bodySize) return false;

    std::array<unsigned char, kHeader + 255> copy;
    std::memcpy(copy.data(), header, headerSize);
    ogg_page page{copy.data(), static_cast<long>(headerSize), const_cast<unsigned char*>(header + headerSize),
                  static_cast<long>(bodySize)};
    ogg_page_checksum_set(&page);
    return std::memcmp(copy.data() + 22, header + 22, 4) == 0;
}

std::uint32_t Serial(std::string_view bytes, std::size_t page) {
    std::uint32_t serial = 0;
    for (int i = 3; i >= 0; --i) serial = serial << 8 | static_cast<std::uint8_t>(bytes[page + 14 + i]);
    return serial;
}

bool BeginsStream(std::string_view bytes, std::size_t page) { return bytes[page + 5] & kFirstPage; }

/// The first whole page with its checksum right from `from` on, as the library's reader of pages finds it.
std::size_t NextPage(std::string_view bytes, std::size_t from) {
    std::size_t at = bytes.find("OggS", from);
    while (at != std::string_view::npos && !IsPage(bytes, at)) at = bytes.find("OggS", at + 1);
    return at;
}

std::size_t PageEnd(std::string_view bytes, std::size_t page) {
    const std::size_t segments = static_cast<std::uint8_t>(bytes[page + 26]);
    std::size_t end = page + kHeader + segments;
    for (std::size_t i = 0; i < segments; ++i) end += static_cast<std::uint8_t>(bytes[page + kHeader + i]);
    return end;
}

/// The streams that begin the file, whose first pages the library reads one after the other.
std::vector<std::size_t> FirstLinkStarts(std::string_view bytes) {
    std::vector<std::size_t> starts;
    for (std::size_t page = NextPage(bytes, 0); page != std::string_view::npos && BeginsStream(bytes, page);
         page = NextPage(bytes, PageEnd(bytes, page))) {
        starts.push_back(page);
        Require(starts.size() <= kMostStreams, "it chains more than {} streams", kMostStreams);
    }
    return starts;
}

/// The library walks the chain of a file only when its last page belongs to none of the streams that begin it. It
/// takes that page from the file's last 64 KB, so when every page that could begin there belongs to those streams,
/// and one of them is whole, the file is one link to it, and it reads no headers but theirs.
bool EndsInFirstLink(std::string_view bytes, const std::vector<std::size_t>& starts) {
    constexpr std::size_t kWindow = 64 << 10;
    constexpr std::size_t kSerialEnd = 18;
    std::vector<std::uint32_t> serials;
    for (const std::size_t start : starts) serials.push_back(Serial(bytes, start));
    const std::size_t window = bytes.size() > kWindow ? bytes.size() - kWindow : 0;
    bool whole = false;
    for (std::size_t at = bytes.find("OggS", window); at != std::string_view::npos; at = bytes.find("OggS", at + 1)) {
        if (at + kSerialEnd > bytes.size()) continue;
        if (std::ranges::find(serials, Serial(bytes, at)) == serials.end()) return false;
        whole = whole || IsPage(bytes, at);
    }
    return whole;
}

/// Every place where the library could find a stream's first page, however it comes there as it walks the chain,
/// which it does by halves: also inside a page that is damaged or that holds pages in its body.
std::vector<std::size_t> EveryStreamStart(std::string_view bytes) {
    std::vector<std::size_t> starts;
    for (std::size_t at = bytes.find("OggS"); at != std::string_view::npos; at = bytes.find("OggS", at + 1)) {
        if (at + kHeader > bytes.size() || !BeginsStream(bytes, at) || !IsPage(bytes, at)) continue;
        starts.push_back(at);
        Require(starts.size() <= kMostStreams, "it chains more than {} streams", kMostStreams);
    }
    return starts;
}

}  // namespace

std::string VorbisCheck::Fault(std::string_view bytes) {
    try {
        std::vector<std::size_t> starts = FirstLinkStarts(bytes);
        if (!EndsInFirstLink(bytes, starts)) starts = EveryStreamStart(bytes);
        for (const std::size_t start : starts) {
            if (bytes.substr(start + kHeader + static_cast<std::uint8_t>(bytes[start + 26]), 7) != "\x01vorbis")
                continue;
            if (const auto headers = HeadersFrom(bytes, start, Serial(bytes, start)); headers.size() == 3)
                CheckHeaders(headers);
        }
    } catch (const Refusal& refusal) {
        return refusal.Why;
    }
    return {};
}

}  // namespace narvelle
