#include "platform/audio/VorbisCheck.h"

#include <ogg/ogg.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/base/Format.h"

namespace narvelle {
namespace {

/// A music track or an effect is one stream and a video with its sound two. A few more leave room for a sound that a
/// tool joined from parts, while the library's walk over a chain, one call deeper for each stream, stays shallow.
constexpr int kMostStreams = 16;
constexpr std::size_t kHeader = 27;  ///< the bytes of a page's header before its segment table
constexpr unsigned char kFirstPage = 0x02;

struct Refusal {
    std::string Why;
};

template <class... Args>
void Require(bool condition, std::string_view pattern, const Args&... args) {
    if (!condition) throw Refusal{Format(pattern, args...)};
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
/// and one of them is whole, the file is one link to it.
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
        if (!EndsInFirstLink(bytes, FirstLinkStarts(bytes))) EveryStreamStart(bytes);
    } catch (const Refusal& refusal) {
        return refusal.Why;
    }
    return {};
}

}  // namespace narvelle
