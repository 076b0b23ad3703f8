#include "platform/storage/KeyStore.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "platform/base/Format.h"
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

FileError CantRead(const Path& file) {
    const char* reason = std::strerror(errno);
    return FileError(Format("Can't read {}: {}", file, reason));
}

/// None when there is no key yet. A pipe, a folder or anything else that is no file reads as empty, and a file no
/// further than one byte past a key's size: either way it is no key. A key that is there but can't be read throws,
/// since a new one in its place would lose for good what the old one protects.
std::optional<Bytes> ReadKey(const Path& file) {
    struct Descriptor {
        int Value;
        ~Descriptor() {
            if (Value >= 0) close(Value);
        }
    };
    // Not blocking, so that a pipe does not hold the start until something writes to it.
    const Descriptor descriptor{open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (descriptor.Value < 0) {
        if (errno == ENOENT) return std::nullopt;
        throw CantRead(file);
    }
    struct stat status {};
    if (fstat(descriptor.Value, &status) != 0) throw CantRead(file);
    if (!S_ISREG(status.st_mode)) return Bytes();
    Bytes key(kKeySize + 1, '\0');
    std::size_t size = 0;
    while (size < key.size()) {
        const ssize_t count = read(descriptor.Value, key.data() + size, key.size() - size);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) throw CantRead(file);
        if (count == 0) break;
        size += static_cast<std::size_t>(count);
    }
    key.resize(size);
    return key;
}

/// Moves the file to a name that is still free, and returns that name.
Path KeepAside(const Path& file) {
    Path aside = file.string() + ".DAMAGED";
    for (int number = 2; std::filesystem::symlink_status(aside).type() != std::filesystem::file_type::not_found;
         ++number) {
        aside = Format("{}.DAMAGED.{}", file.string(), number);
    }
    std::filesystem::rename(file, aside);
    return aside;
}

}  // namespace

KeyStore::KeyStore() {
    StartLibrary();
    const Path file = Application::DataFolder() / "keys" / "credentials.key";
    const std::optional<Bytes> stored = ReadKey(file);
    if (stored && stored->size() == kKeySize) {
        _key = *stored;
        return;
    }
    _key = RandomBytes(kKeySize);
    if (stored) {
        // What the damaged key protected is lost unless somebody mends it by hand, so it is never written over.
        try {
            _problem = Format("{} is damaged and is kept as {}", file, KeepAside(file));
        } catch (const std::filesystem::filesystem_error& error) {
            _problem = Format("{} is damaged and is left where it is: {}", file, error.code().message());
        }
        Log::Error("The key for credentials can't be used: {}", _problem);
        // Where it could not be moved, the new key lasts for this run only.
        if (std::filesystem::symlink_status(file).type() != std::filesystem::file_type::not_found) return;
    }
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
