#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/base/Files.h"
#include "platform/bundles/Asset.h"

namespace narvelle {

/// A set of named assets: the resource folder or a bundle. Names are paths without extension and ignore case.
class AssetSource : public std::enable_shared_from_this<AssetSource> {
public:
    struct File {
        std::string Name;    ///< without folder and extension
        std::string Origin;  ///< where it came from, for error messages
        Bytes Content;
    };

    virtual ~AssetSource() = default;

    /// Null when there is no such asset, or when it is malformed, which is logged. Whoever asks while an asset is in
    /// use gets the same one.
    template <class T>
    std::shared_ptr<T> Load(std::string_view name) {
        const Reader read = [](AssetSource& source, const std::string& path) -> std::shared_ptr<Asset> {
            return T::Read(source, path);
        };
        return std::static_pointer_cast<T>(Load(typeid(T), name, read));
    }

    /// Whether the asset is there but was refused when it was loaded, which was logged.
    template <class T>
    bool IsRefused(std::string_view name) const {
        return IsRefused(typeid(T), name);
    }

    /// Every asset of that kind directly in the folder, in the order of their names.
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> assets;
        for (const std::string& name : List(folder)) {
            if (auto asset = Load<T>(name)) assets.push_back(std::move(asset));
        }
        return assets;
    }

    /// The names of the assets directly in the folder, each with the folder in front.
    std::vector<std::string> List(std::string_view folder) const;
    /// Nothing when there is no such file. Throws a `FileError` when it can't be read.
    std::optional<File> ReadFile(std::string_view name, std::string_view extension);
    /// Has every asset that is still in use give up what it can.
    void ReleaseMemory();

protected:
    /// `path` has "/" between its folders and ends in the extension.
    void AddFile(const std::string& path);
    virtual Bytes ReadBytes(const std::string& path) = 0;
    virtual std::string OriginOf(const std::string& path) const = 0;

private:
    using Reader = std::shared_ptr<Asset> (*)(AssetSource&, const std::string&);
    std::shared_ptr<Asset> Load(std::type_index type, std::string_view name, Reader read);
    bool IsRefused(std::type_index type, std::string_view name) const;

    std::map<std::string, std::string> _paths;  ///< by their lower-case form
    std::map<std::pair<std::type_index, std::string>, std::weak_ptr<Asset>> _loaded;
    std::set<std::pair<std::type_index, std::string>> _refused;
};

}  // namespace narvelle
