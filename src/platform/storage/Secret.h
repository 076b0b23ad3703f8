#pragma once

#include <string>

#include "platform/base/JsonValue.h"
#include "platform/base/JsonWriter.h"

namespace narvelle {

/// A credential in a saved record. Its JSON is encrypted by the `KeyStore`, and its text form is empty.
class Secret {
public:
    Secret& operator=(std::string plain) {
        _plain = std::move(plain);
        return *this;
    }

    const std::string& Reveal() const { return _plain; }
    bool IsEmpty() const { return _plain.empty(); }
    std::string ToString() const { return {}; }

    /// Reads a plain text too. One that was encrypted with another key reads as empty.
    void ReadJson(JsonValue json);
    void WriteJson(JsonWriter& writer) const;

private:
    std::string _plain;
};

}  // namespace narvelle
