#pragma once

#include <string>
#include <string_view>

namespace narvelle {

/// Looks over an Ogg file before the decoding library opens it. The library walks a chain of streams one call deeper
/// for each, so a file of very many could crash the game, where it should only be silent.
class VorbisCheck {
public:
    /// Why the game refuses the bytes, as the end of a sentence; empty when it takes them, or when they hold no Vorbis
    /// stream at all, which the library finds for itself.
    static std::string Fault(std::string_view bytes);
};

}  // namespace narvelle
