#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/bundles/AssetSource.h"

namespace narvelle {

/// One element of a scene or template file, with its styles and includes already worked in.
struct Element {
    std::string Tag;
    std::vector<std::pair<std::string, std::string>> Attributes;
    std::vector<Element> Children;
    std::string Place;  ///< file and line

    /// Throws a `FileError` that gives file and line.
    static Element Read(const AssetSource::File& file);

    const std::string* Find(std::string_view attribute) const;
    void Set(const std::string& attribute, const std::string& value);
    FileError Error(std::string_view message) const;
};

}  // namespace narvelle
