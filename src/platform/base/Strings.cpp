/*
 * Decodes, measures, cuts and recases UTF-8 text through utf8proc. What needs whole code points
 * goes through PopCodePoint, and positions come from CharacterOffsets, which marks the bytes where
 * grapheme clusters begin; Length, Substring and Shorten index into its result. The searching and
 * splitting functions compare bytes instead, and Replace is built from Split and Join. Nothing
 * here keeps state between calls. Trim and Cut return views, so their argument's buffer must
 * outlive the result.
 */
#include "platform/base/Strings.h"

#include <utf8proc.h>

#include <algorithm>

namespace narvelle::Strings {
namespace {

// These are all single ASCII bytes, which never occur inside a longer UTF-8 sequence, so Trim and
// Words can search byte by byte. IsBlank takes in far more.
constexpr std::string_view kBlanks = " \t\r\n";

// Maps one code point to one code point, so the byte length may change, and a broken byte comes
// out as the three bytes of U+FFFD.
std::string MapCase(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        utf8proc_uint8_t bytes[4];
        const auto size = utf8proc_encode_char(map(static_cast<utf8proc_int32_t>(PopCodePoint(text))), bytes);
        result.append(reinterpret_cast<const char*>(bytes), size);
    }
    return result;
}

bool IsAscii(std::string_view text) {
    // The parameter must be unsigned: as a signed char, a byte such as 0xC3 would be negative and
    // pass for ASCII.
    return std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
}

}  // namespace

char32_t PopCodePoint(std::string_view& text) {
    utf8proc_int32_t codePoint = 0;
    const auto size = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), text.size(), &codePoint);
    // An error from utf8proc is negative and still costs one byte, so loops that pop until the
    // text is empty come to an end.
    text.remove_prefix(size > 0 ? size : 1);
    return size > 0 ? static_cast<char32_t>(codePoint) : U'\uFFFD';
}

std::string Bounded(std::string_view text, std::size_t count) {
    std::string result;
    std::size_t characters = 0;
    std::size_t characterStart = 0;
    utf8proc_int32_t previous = 0;
    utf8proc_int32_t state = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const auto code = static_cast<utf8proc_int32_t>(PopCodePoint(rest));
        // A code point that is left out does not move the segmentation on, which then is that of the result.
        utf8proc_int32_t nextState = state;
        const bool begins = result.empty() || utf8proc_grapheme_break_stateful(previous, code, &nextState);
        // The check waits for the next beginning, so that marks that follow the last wanted
        // character are still taken.
        if (begins && characters == count) break;
        utf8proc_uint8_t bytes[4];
        const auto size = static_cast<std::size_t>(utf8proc_encode_char(code, bytes));
        // An e with accents of two bytes each takes 31 of them, 63 bytes in all; the next would
        // make 65 and is skipped. Skipping rather than stopping lets the characters after it
        // through.
        if (!begins && result.size() - characterStart + size > kLongestCharacter) continue;
        if (begins) {
            ++characters;
            characterStart = result.size();
        }
        result.append(reinterpret_cast<const char*>(bytes), size);
        previous = code;
        state = nextState;
    }
    return result;
}

bool IsControl(char32_t codePoint) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(codePoint)) == UTF8PROC_CATEGORY_CC;
}

bool IsBlank(std::string_view text) {
    while (!text.empty()) {
        const auto code = static_cast<utf8proc_int32_t>(PopCodePoint(text));
        const utf8proc_category_t category = utf8proc_category(code);
        // White space is the separators and six controls (tab to carriage return, and NEL).
        const bool white = category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL ||
                           category == UTF8PROC_CATEGORY_ZP || (code >= 0x09 && code <= 0x0D) || code == 0x85;
        // The library marks the assigned default-ignorable code points; the unassigned ones are these.
        const bool ignorable = utf8proc_get_property(code)->ignorable || code == 0x2065 ||
                               (code >= 0xFFF0 && code <= 0xFFF8) || (code >= 0xE0000 && code <= 0xE0FFF);
        if (!white && !ignorable) return false;
    }
    return true;
}

std::vector<std::size_t> CharacterOffsets(std::string_view text) {
    std::vector<std::size_t> offsets;
    utf8proc_int32_t previous = 0;
    utf8proc_int32_t state = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t offset = text.size() - rest.size();
        const auto current = static_cast<utf8proc_int32_t>(PopCodePoint(rest));
        // An a, an e with a separate two-byte accent and a b give 0, 1 and 4, and then the size,
        // 5.
        if (offset == 0 || utf8proc_grapheme_break_stateful(previous, current, &state)) offsets.push_back(offset);
        previous = current;
    }
    offsets.push_back(text.size());
    return offsets;
}

std::size_t Length(std::string_view text) { return CharacterOffsets(text).size() - 1; }

std::string Substring(std::string_view text, std::size_t first, std::size_t count) {
    const auto offsets = CharacterOffsets(text);
    first = std::min(first, offsets.size() - 1);
    // Limiting count to what is left before adding keeps first + npos from wrapping: from 3 of 5
    // characters, last is 3 + 2.
    const std::size_t last = first + std::min(count, offsets.size() - 1 - first);
    return std::string(text.substr(offsets[first], offsets[last] - offsets[first]));
}

std::string Shorten(std::string_view text, std::size_t count) {
    const auto offsets = CharacterOffsets(text);
    if (offsets.size() - 1 <= count) return std::string(text);
    return std::string(text.substr(0, offsets[count])) + "…";
}

std::string ToLower(std::string_view text) {
    if (!IsAscii(text)) return MapCase(text, utf8proc_tolower);
    // Keys and asset names come through here by the ten thousand.
    std::string result(text);
    for (char& letter : result) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return result;
}

std::string ToUpper(std::string_view text) { return MapCase(text, utf8proc_toupper); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

bool ContainsIgnoreCase(std::string_view text, std::string_view part) { return Contains(ToLower(text), ToLower(part)); }

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::pair<std::string_view, std::string_view> Cut(std::string_view text, std::string_view separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return {text, text.substr(text.size())};
    return {text.substr(0, at), text.substr(at + separator.size())};
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 forever without shortening the text; it yields the
    // whole text as one piece.
    for (std::size_t at; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    while (!(text = Trim(text)).empty()) {
        words.emplace_back(text.substr(0, text.find_first_of(kBlanks)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (const std::string& piece : pieces) {
        // The address, not an empty result, tells the first piece, so that empty pieces keep their
        // separators.
        if (&piece != &pieces.front()) result += separator;
        result += piece;
    }
    return result;
}

// What is put in is not searched again: with "aa" replaced by "a", "aaa" becomes "aa". An empty
// what leaves the text as it is.
std::string Replace(std::string_view text, std::string_view what, std::string_view with) {
    return Join(Split(text, what), with);
}

}  // namespace narvelle::Strings
