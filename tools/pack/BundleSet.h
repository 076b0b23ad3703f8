#pragma once

#include <map>
#include <string>
#include <variant>

#include "pack/Rasteriser.h"

namespace narvelle::pack {

/// What goes into each bundle, as the folders of the sources lay it out.
class BundleSet {
public:
    /// An entry is drawn from an SVG, copied from a file, or made by the packer.
    using Content = std::variant<Drawing, Path, Bytes>;
    struct Bundle {
        Path Source;
        std::map<std::string, Content> Entries;
    };

    /// `skinDrawings` holds the pictures that each story's style sheet colours.
    BundleSet(const Path& sources, const Path& skinDrawings);

    /// Adds a bundle with one asset of its own name, which is the source file's.
    void AddSingle(const Path& source, std::string_view extension, Content content);

    /// Ignores case, as the game does.
    bool Has(std::string_view bundle, std::string_view entry) const;
    const std::map<std::string, Bundle>& Bundles() const { return _bundles; }

private:
    Bundle& Add(const std::string& name, const Path& source);
    void AddAtlas(const Path& folder);
    void AddMixed(const Path& folder);
    void AddSkin(const Path& styleSheet, const Path& skinDrawings);

    std::map<std::string, Bundle> _bundles;
};

}  // namespace narvelle::pack
