/*
 * Finds files by lower-cased path and shares loaded assets. AddFile fills the index, Load runs a
 * kind's reader, and that reader can come back through ReadFile to the subclass's ReadBytes. Only
 * weak pointers are kept, so an asset lives as long as its users hold it.
 */
#include "platform/bundles/AssetSource.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"

namespace narvelle {

// Of two paths that differ only in case, the first added stays.
void AssetSource::AddFile(const std::string& path) { _paths.emplace(Strings::ToLower(path), path); }

std::vector<std::string> AssetSource::List(std::string_view folder) const {
    const std::string prefix = folder.empty() ? "" : Strings::ToLower(folder) + "/";
    std::vector<std::string> names;
    for (auto file = _paths.lower_bound(prefix); file != _paths.end() && file->first.starts_with(prefix); ++file) {
        if (file->first.find('/', prefix.size()) != std::string::npos) continue;
        std::string name = Path(file->second).replace_extension().string();
        // Files such as ui/a.json and ui/a.txt are neighbours and give the name ui/a once.
        if (names.empty() || names.back() != name) names.push_back(std::move(name));
    }
    return names;
}

std::optional<AssetSource::File> AssetSource::ReadFile(std::string_view name, std::string_view extension) {
    // Only the name is lower-cased, so the extension must come in lower case.
    const auto found = _paths.find(Strings::ToLower(name).append(extension));
    if (found == _paths.end()) return std::nullopt;
    const std::string& path = found->second;
    Bytes content = ReadBytes(path);
    return File{Path(path).stem().string(), OriginOf(path), std::move(content)};
}

void AssetSource::ReleaseMemory() {
    for (const auto& [key, loaded] : _loaded) {
        if (const auto asset = loaded.lock()) asset->ReleaseMemory();
    }
}

std::shared_ptr<Asset> AssetSource::Load(std::type_index type, std::string_view name, Reader read) {
    const std::pair key(type, Strings::ToLower(name));
    if (const auto found = _loaded.find(key); found != _loaded.end()) {
        if (auto asset = found->second.lock()) return asset;
    }
    try {
        auto asset = read(*this, std::string(name));
        // This also replaces the expired pointer of an asset that was let go. A null result is not
        // stored, so the next call looks again.
        if (asset) _loaded[key] = asset;
        return asset;
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
        _refused.insert(key);
        return nullptr;
    }
}

bool AssetSource::IsRefused(std::type_index type, std::string_view name) const {
    return _refused.contains({type, Strings::ToLower(name)});
}

}  // namespace narvelle
