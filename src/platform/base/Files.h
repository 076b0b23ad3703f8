#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace narvelle {

using Path = std::filesystem::path;

/// Bytes are kept in strings too, since most of them are parsed as text or handed to a library.
using Bytes = std::string;

/// A file that can't be read or written, or whose content is malformed. The message names the file.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Files {

bool Exists(const Path& file);
/// Refuses anything but a file, and a file larger than `largest` without reading it.
Bytes Read(const Path& file, std::uintmax_t largest = UINTMAX_MAX);
std::optional<Bytes> TryRead(const Path& file);
/// Replaces the file in one step, so that it holds the old or the new bytes whenever the program dies. Makes its
/// folder.
void Write(const Path& file, std::string_view bytes);

/// Whether a name from outside stays inside the folder to which it is joined.
bool IsSafeName(std::string_view name);

/// The folder above the one that holds the running program; the build puts resources/ and content/ there.
Path InstallFolder();

}  // namespace Files

/// The standard CRC-32. Pass the result so far to go on with further bytes.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t soFar = 0);

}  // namespace narvelle
