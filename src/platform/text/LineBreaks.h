#pragma once

#include <string>
#include <string_view>

/// Where a text may be broken into lines. Any bytes are safe here: the line breaker that we stand on dates from an
/// older Unicode and aborts on some code points, so it only ever sees a copy in which those have stand-ins.
namespace narvelle::LineBreaks {

enum Mark : char { MustBreak, MayBreak, NoBreak, InsideCharacter };

/// One mark for each byte of the text, telling whether a line may end after it.
std::string Find(std::string_view text);

/// Whether a line must end after the code point, as after "\n", wherever it stands; a CR that an LF follows leaves the
/// end to the LF.
constexpr bool EndsLine(char32_t code) {
    return (code >= U'\n' && code <= U'\r') || code == U'\u0085' || code == U'\u2028' || code == U'\u2029';
}

}  // namespace narvelle::LineBreaks
