#pragma once

#include <string>
#include <string_view>

/// Where a text may be broken into lines. Any bytes are safe here: the line breaker that we stand on dates from an
/// older Unicode and aborts on some code points, so it only ever sees a copy in which those have stand-ins.
namespace narvelle::LineBreaks {

enum Mark : char { MustBreak, MayBreak, NoBreak, InsideCharacter };

/// One mark for each byte of the text, telling whether a line may end after it.
std::string Find(std::string_view text);

}  // namespace narvelle::LineBreaks
