#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Operations on UTF-8 text. Lengths and positions count characters as a reader sees them, never bytes.
namespace narvelle::Strings {

std::size_t Length(std::string_view text);
/// The byte offset at which each character begins, followed by the text's size.
std::vector<std::size_t> CharacterOffsets(std::string_view text);
std::string Substring(std::string_view text, std::size_t first, std::size_t count = std::string::npos);
/// The first `count` characters, with "…" in place of the rest when there is more: how a log line quotes a text that
/// it does not control.
std::string Shorten(std::string_view text, std::size_t count);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view part);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

/// The result points into the argument.
std::string_view Trim(std::string_view text);
/// What stands before and after the first separator; the whole text and "" when there is none.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, std::string_view separator);
/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
/// The pieces between runs of blanks.
std::vector<std::string> Words(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view what, std::string_view with);

/// Takes the first code point off a text that is not empty. A broken byte reads as U+FFFD.
char32_t PopCodePoint(std::string_view& text);
/// The most bytes that one character holds in a text that a player gives, such as a name. Every flag, emoji sequence
/// and accented letter fits: the longest, a kiss with two skin tones, takes 35 bytes.
inline constexpr std::size_t kLongestCharacter = 64;
/// The text's first `count` characters, each cut to the code points of it that fit in `kLongestCharacter` bytes, with
/// U+FFFD in place of each byte that belongs to no UTF-8 character, as it is drawn. The characters are those of the
/// result, so that bounding it again changes nothing.
std::string Bounded(std::string_view text, std::size_t count = std::string::npos);

/// General category Cc: C0, DEL and C1, NEL among them.
bool IsControl(char32_t codePoint);
/// Whether a text shows nothing, each of its code points being white space or one that is ignored unless the fonts
/// know it, such as U+200B or a Hangul filler.
bool IsBlank(std::string_view text);

}  // namespace narvelle::Strings
