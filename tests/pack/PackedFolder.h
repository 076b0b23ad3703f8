/*
 * Reads a whole zip archive into memory, as a map from each entry's name to its unpacked bytes.
 */
#pragma once

#include <zip.h>

#include <map>
#include <memory>
#include <string>

#include "platform/base/Files.h"

namespace narvelle::pack {

/// The entries of a packed bundle, by name.
inline std::map<std::string, Bytes> Unzip(const Path& file) {
    // zip_discard closes the archive without writing to the file, and unique_ptr doesn't call it
    // for a null pointer.
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr), zip_discard);
    if (!archive) throw FileError(file.string() + " is not a zip archive");

    std::map<std::string, Bytes> entries;
    zip_stat_t stat;
    for (zip_uint64_t i = 0; zip_stat_index(archive.get(), i, 0, &stat) == 0; ++i) {
        // The buffer gets its full size first, because zip_fread writes straight into it.
        Bytes& bytes = entries[stat.name] = Bytes(stat.size, '\0');
        zip_file_t* entry = zip_fopen_index(archive.get(), i, 0);
        zip_fread(entry, bytes.data(), bytes.size());
        zip_fclose(entry);
    }
    return entries;
}

}  // namespace narvelle::pack
