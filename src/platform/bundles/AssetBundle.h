#pragma once

#include <cstdint>

#include "platform/bundles/AssetSource.h"

struct zip;

namespace narvelle {

/// A zip archive of assets. What was loaded from it stays valid after the bundle is let go.
class AssetBundle : public AssetSource {
public:
    /// The largest entry that is read, since an entry's stated size is not to be trusted with the memory.
    static constexpr std::uint64_t kLargestAsset = 256 << 20;

    /// Throws a `FileError` when the file is no archive. A file that is `checked`, found whole to be the one expected,
    /// is read without a check of each entry.
    static std::shared_ptr<AssetBundle> Open(const Path& file, bool checked = false);

    std::string ToString() const { return _file.filename().string(); }

private:
    AssetBundle(const Path& file, bool checked);
    Bytes ReadBytes(const std::string& path) override;
    std::string OriginOf(const std::string& path) const override;

    Path _file;
    bool _checked;
    std::unique_ptr<zip, void (*)(zip*)> _archive;
};

}  // namespace narvelle
