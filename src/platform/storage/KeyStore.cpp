#include "platform/storage/KeyStore.h"

#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include "platform/base/Log.h"
#include "platform/scene/Application.h"

namespace narvelle {
namespace {

constexpr std::string_view kPrefix = "protected:";
constexpr std::size_t kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr std::size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;
/// One key for the cipher, and one from which each secret's nonce is derived.
constexpr std::size_t kKeySize = crypto_secretbox_KEYBYTES + crypto_generichash_KEYBYTES;

unsigned char* Raw(Bytes& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
const unsigned char* Raw(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

void StartLibrary() {
    if (sodium_init() < 0) throw std::runtime_error("The system has no secure random source");
}

Bytes RandomBytes(std::size_t count) {
    StartLibrary();
    Bytes bytes(count, '\0');
    randombytes_buf(bytes.data(), count);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    std::string hex(bytes.size() * 2, '\0');
    sodium_bin2hex(hex.data(), hex.size() + 1, Raw(bytes), bytes.size());
    return hex;
}

void StoreKey(const Path& file, const Bytes& key) {
    namespace fs = std::filesystem;
    fs::create_directories(file.parent_path());
    fs::permissions(file.parent_path(), fs::perms::owner_all);
    Files::Write(file, key);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    // A save must never reach the disk ahead of the key to it.
    for (const Path& path : {file, file.parent_path()}) {
        const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        fsync(descriptor);
        close(descriptor);
    }
}

}  // namespace

KeyStore::KeyStore() {
    StartLibrary();
    const Path file = Application::DataFolder() / "keys" / "credentials.key";
    _key = Files::TryRead(file).value_or("");
    if (_key.size() == kKeySize) return;
    _key = RandomBytes(kKeySize);
    try {
        StoreKey(file, _key);
    } catch (const std::runtime_error& error) {
        Log::Error("The key for credentials can't be stored: {}", error.what());
    }
}

std::string KeyStore::Protect(std::string_view secret) const {
    Bytes box(kOverhead + secret.size(), '\0');
    crypto_generichash(Raw(box), kNonceSize, Raw(secret), secret.size(), Raw(_key) + crypto_secretbox_KEYBYTES,
                       crypto_generichash_KEYBYTES);
    crypto_secretbox_easy(Raw(box) + kNonceSize, Raw(secret), secret.size(), Raw(box), Raw(_key));
    return std::string(kPrefix) + ToHex(box);
}

std::optional<std::string> KeyStore::Unprotect(std::string_view stored) const {
    if (!IsProtected(stored)) return std::nullopt;
    stored.remove_prefix(kPrefix.size());
    Bytes box(stored.size() / 2, '\0');
    if (box.size() < kOverhead ||
        sodium_hex2bin(Raw(box), box.size(), stored.data(), stored.size(), nullptr, nullptr, nullptr) != 0) {
        return std::nullopt;
    }
    std::string secret(box.size() - kOverhead, '\0');
    if (crypto_secretbox_open_easy(Raw(secret), Raw(box) + kNonceSize, box.size() - kNonceSize, Raw(box), Raw(_key))) {
        return std::nullopt;
    }
    return secret;
}

bool KeyStore::IsProtected(std::string_view stored) { return stored.starts_with(kPrefix); }

std::string KeyStore::RandomSecret(std::size_t bytes) { return ToHex(RandomBytes(bytes)); }

}  // namespace narvelle
