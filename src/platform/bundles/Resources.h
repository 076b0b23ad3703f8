#pragma once

#include "platform/base/Context.h"
#include "platform/bundles/AssetSource.h"

namespace narvelle {

/// The assets that are built into the game.
class Resources : public AssetSource {
public:
    /// A file in an earlier folder hides the same path in a later one.
    explicit Resources(std::vector<Path> folders);

    /// By path without extension, such as "Prefabs/UIManager". Null when there is none.
    template <class T>
    static std::shared_ptr<T> Get(std::string_view path) {
        return Service<Resources>().Load<T>(path);
    }

    /// The path of the first picture with this name in any folder, which is how templates name sprites.
    std::optional<std::string> PathOfSprite(std::string_view name) const;

private:
    Bytes ReadBytes(const std::string& path) override;
    std::string OriginOf(const std::string& path) const override;

    std::map<std::string, Path> _files;
    std::map<std::string, std::string> _spritePaths;
};

}  // namespace narvelle
