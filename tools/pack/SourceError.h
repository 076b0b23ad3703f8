#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/Files.h"
#include "platform/base/Format.h"

namespace narvelle::pack {

/// A mistake in the content sources. `where` names the file and, when there is one, the line or row.
class SourceError : public std::runtime_error {
public:
    template <class... Args>
    SourceError(std::string_view where, std::string_view pattern, const Args&... args)
        : std::runtime_error(Format("{}: {}", where, Format(pattern, args...))) {}
};

inline std::string AtLine(const Path& file, int line) { return Format("{}:{}", file, line); }

}  // namespace narvelle::pack
