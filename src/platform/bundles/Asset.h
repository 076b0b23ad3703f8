#pragma once

#include <string>

namespace narvelle {

/// Something loaded by name from the resource folder or a bundle, and shared through `std::shared_ptr`. Each kind has
/// a static `Read(AssetSource&, const std::string& name)`, which gives null when the source lacks the asset.
class Asset {
public:
    explicit Asset(std::string name) : _name(std::move(name)) {}
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    /// The file's name without folder and extension.
    const std::string& Name() const { return _name; }
    std::string ToString() const { return _name; }

    /// Gives up what can be made again, such as a decoded picture. The asset stays usable.
    virtual void ReleaseMemory() {}

private:
    std::string _name;
};

}  // namespace narvelle
