#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace narvelle {

/// Encrypts credentials for storage, reached as `Service<KeyStore>()`. On the desktop its key is the file
/// keys/credentials.key in the data folder, which only the user can read.
class KeyStore {
public:
    KeyStore();

    /// Printable text. The same secret gives the same text, so a save that has not changed stays the same.
    std::string Protect(std::string_view secret) const;
    /// Nothing when the text was not protected with this key.
    std::optional<std::string> Unprotect(std::string_view stored) const;
    /// Whether a stored text has the form that `Protect` gives.
    static bool IsProtected(std::string_view stored);

    /// Hexadecimal digits from the system's secure random source.
    static std::string RandomSecret(std::size_t bytes = 16);

private:
    std::string _key;
};

}  // namespace narvelle
