#pragma once

#include <string>
#include <string_view>

#include "platform/base/Format.h"

namespace narvelle {

/// Hides the API key, and the value of every JSON key or query parameter that names a password, a token, an auth code,
/// a secret or an API key. The text need not be well-formed.
std::string Redact(std::string_view text);

/// A log argument whose text form passes through `Redact`, and only if the line is written.
template <class T>
struct Redacted {
    explicit Redacted(const T& value) : Value(value) {}
    std::string ToString() const { return Redact(ToText(Value)); }

    const T& Value;
};

}  // namespace narvelle
