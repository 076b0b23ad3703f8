/*
 * Opens a zip archive, lists its entries for AssetSource to look up, and reads an entry only when
 * its content is asked for.
 */
#include "platform/bundles/AssetBundle.h"

#include <zip.h>

#include "platform/base/Format.h"

namespace narvelle {

std::shared_ptr<AssetBundle> AssetBundle::Open(const Path& file, bool checked) {
    // The constructor is private, which std::make_shared can't reach.
    return std::shared_ptr<AssetBundle>(new AssetBundle(file, checked));
}

// zip_discard closes the archive without trying to write it.
AssetBundle::AssetBundle(const Path& file, bool checked)
    : _file(file), _checked(checked), _archive(zip_open(file.c_str(), ZIP_RDONLY, nullptr), zip_discard) {
    if (!_archive) throw FileError(Format("{} is not a bundle", file));
    for (zip_int64_t i = 0, count = zip_get_num_entries(_archive.get(), 0); i < count; ++i) {
        if (const char* path = zip_get_name(_archive.get(), i, 0)) AddFile(path);
    }
}

Bytes AssetBundle::ReadBytes(const std::string& path) {
    zip_stat_t stat;
    if (zip_stat(_archive.get(), path.c_str(), 0, &stat) == 0 && stat.size <= kLargestAsset) {
        const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(_archive.get(), stat.index, 0),
                                                                      zip_fclose);
        Bytes bytes(stat.size, '\0');
        // A failed read returns -1 and a short one less than the size; both end, like a wrong
        // checksum, at the throw below.
        if (entry && zip_fread(entry.get(), bytes.data(), bytes.size()) == std::ssize(bytes) &&
            (_checked || Crc32(bytes) == stat.crc)) {
            return bytes;
        }
    }
    throw FileError(Format("{} is damaged", OriginOf(path)));
}

std::string AssetBundle::OriginOf(const std::string& path) const { return Format("{}/{}", _file.filename(), path); }

}  // namespace narvelle
