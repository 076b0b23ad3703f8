#pragma once

#include <string>
#include <string_view>

namespace narvelle {

/// Looks over an Ogg file before the decoding library opens it. The library trusts the numbers of a Vorbis stream's
/// headers: some of them it divides by, loops on or sizes memory from, and it walks a chain of streams one call deeper
/// for each. So a damaged or hostile file could crash the game, hang the sound or take its memory, where it should
/// only be silent.
class VorbisCheck {
public:
    /// Why the game refuses the bytes, as the end of a sentence; empty when it takes them, or when they hold no Vorbis
    /// stream at all, which the library finds for itself.
    static std::string Fault(std::string_view bytes);
};

}  // namespace narvelle
