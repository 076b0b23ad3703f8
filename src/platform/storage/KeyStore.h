#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace narvelle {

/// Encrypts credentials for storage, reached as `Service<KeyStore>()`. On the desktop its key is the file
/// keys/credentials.key in the data folder, which only the user can read.
class KeyStore {
public:
    /// Makes a key where there is none, and in place of a damaged one, which it keeps aside. Throws a `FileError` for a
    /// key that is there but can't be read, and leaves that alone.
    KeyStore();

    /// Why the key was replaced at this start; empty when it was not.
    const std::string& Problem() const { return _problem; }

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
    std::string _problem;
};

}  // namespace narvelle
