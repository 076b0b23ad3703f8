/*
 * Gathers the files of several folders into one index by relative path, and a second index from a
 * picture's bare name to its path.
 */
#include "platform/bundles/Resources.h"

#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace narvelle {

Resources::Resources(std::vector<Path> folders) {
    for (const Path& folder : folders) {
        if (!std::filesystem::is_directory(folder)) throw FileError(Format("The folder {} is missing", folder));
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) _files.emplace(entry.path().lexically_relative(folder).string(), entry.path());
        }
    }
    // Going through the merged map makes path order, not folder order, decide which of two
    // pictures with one name wins: A/coin.png comes before B/coin.png.
    for (const auto& [path, file] : _files) {
        AddFile(path);
        if (file.extension() != ".png") continue;
        _spritePaths.emplace(Strings::ToLower(file.stem().string()), Path(path).replace_extension().string());
    }
}

std::optional<std::string> Resources::PathOfSprite(std::string_view name) const {
    const auto found = _spritePaths.find(Strings::ToLower(name));
    return found == _spritePaths.end() ? std::nullopt : std::optional(found->second);
}

// path is one that the constructor passed to AddFile, so the entry exists.
Bytes Resources::ReadBytes(const std::string& path) { return Files::Read(_files.at(path)); }

std::string Resources::OriginOf(const std::string& path) const { return "resources/" + path; }

}  // namespace narvelle
