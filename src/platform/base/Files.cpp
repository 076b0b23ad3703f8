/*
 * Reads whole files into memory, replaces them through a draft beside the target, and checks names
 * and checksums. Failures surface as a `FileError` whose text comes from the error code or from
 * `errno`, so `LastError` has to run before another call can overwrite it. `TryRead` turns that
 * exception into an empty result.
 */
#include "platform/base/Files.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace narvelle {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

FileError LastError(std::string_view verb, const Path& file) {
    const char* reason = std::strerror(errno);
    return FileError(Format("Can't {} {}: {}", verb, file, reason));
}

}  // namespace

bool Files::Exists(const Path& file) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored);
}

Bytes Files::Read(const Path& file, std::uintmax_t largest) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) throw FileError(Format("Can't read {}: {}", file, error.message()));
    if (size > largest) throw FileError(Format("Can't read {}: larger than {} bytes", file, largest));
    Bytes bytes(size, '\0');
    const File stream(std::fopen(file.c_str(), "rbe"), std::fclose);
    // A file that shrank after its size was taken gives a short read and throws, while an empty
    // file passes because 0 equals 0.
    if (!stream || std::fread(bytes.data(), 1, size, stream.get()) != size) throw LastError("read", file);
    return bytes;
}

std::optional<Bytes> Files::TryRead(const Path& file) {
    try {
        return Read(file);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

void Files::Write(const Path& file, std::string_view bytes) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    const Path draft = file.string() + ".part";
    const File stream(std::fopen(draft.c_str(), "wbe"), std::fclose);
    // `fwrite` returns 0 for an item of size 0, so empty content skips it. The flush comes before
    // the rename so that the buffered bytes have reached the draft when it takes over the name.
    if (stream && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1) &&
        std::fflush(stream.get()) == 0 && std::rename(draft.c_str(), file.c_str()) == 0) {
        return;
    }
    // Built before the draft is removed, as the removal may change `errno`.
    const FileError error = LastError("write", file);
    std::filesystem::remove(draft, ignored);
    throw error;
}

bool Files::IsSafeName(std::string_view name) {
    // The length is given because the NUL would otherwise end the literal.
    if (name.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) return false;
    for (const std::string& piece : Strings::Split(name, "/")) {
        if (piece.empty() || piece == "." || piece == "..") return false;
    }
    return true;
}

// The link names the program itself, so /opt/game/bin/app gives /opt/game.
Path Files::InstallFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path(); }

std::uint32_t Crc32(std::string_view bytes, std::uint32_t soFar) {
    // For a null pointer zlib returns its initial value, which would lose `soFar`.
    if (bytes.empty()) return soFar;
    return static_cast<std::uint32_t>(crc32_z(soFar, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

}  // namespace narvelle
