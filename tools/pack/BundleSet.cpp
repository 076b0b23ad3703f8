/*
 * Walks the source folders and builds a plan of bundles, each a map from entry names to content
 * that may still have to be drawn. The constructor fills the plan folder by folder through helpers
 * that share one map, so a bundle name used twice is refused wherever its second source lies.
 * Nothing is drawn or copied here: a Drawing or a Path is only noted. More bundles can be added
 * later through AddSingle, and Has sees them too.
 */
#include "pack/BundleSet.h"

#include "pack/SourceError.h"
#include "pack/SourceFiles.h"
#include "platform/base/Strings.h"

namespace narvelle::pack {
namespace {

// Emplace leaves an entry that is already there untouched, so a clash stops the pack instead of
// letting one file win. In a mixed bundle, star.svg and star.png would both become star.png.
void AddEntry(BundleSet::Bundle& bundle, const std::string& entry, BundleSet::Content content) {
    if (!bundle.Entries.emplace(entry, std::move(content)).second) {
        throw SourceError(bundle.Source.string(), "two files would become '{}'", entry);
    }
}

std::string BundleName(const Path& folder) { return Strings::ToLower(folder.filename().string()); }

}  // namespace

BundleSet::BundleSet(const Path& sources, const Path& skinDrawings) {
    for (const Path& file : FilesUnder(sources / "pictures", ".svg")) AddSingle(file, ".png", Drawing{file});
    for (const Path& file : FilesUnder(sources / "sounds", ".ogg")) AddSingle(file, ".ogg", file);
    for (const Path& file : FilesUnder(sources / "videos", ".ogv")) AddSingle(file, ".ogv", file);
    for (const Path& folder : FoldersIn(sources / "atlases")) AddAtlas(folder);
    for (const Path& folder : FoldersIn(sources / "bundles")) AddMixed(folder);
    for (const Path& file : FilesUnder(sources / "skins", ".css")) AddSkin(file, skinDrawings);
}

void BundleSet::AddSingle(const Path& source, std::string_view extension, Content content) {
    const std::string name = AssetName(source);
    AddEntry(Add(name, source), name + std::string(extension), std::move(content));
}

bool BundleSet::Has(std::string_view bundle, std::string_view entry) const {
    const auto found = _bundles.find(Strings::ToLower(bundle));
    return found != _bundles.end() && found->second.Entries.contains(Strings::ToLower(entry));
}

// The reference stays good while later bundles are added, since a std::map does not move its
// elements.
BundleSet::Bundle& BundleSet::Add(const std::string& name, const Path& source) {
    const auto [bundle, isNew] = _bundles.emplace(name, Bundle{source});
    if (!isNew)
        throw SourceError(source.string(), "the bundle '{}' is already made from {}", name, bundle->second.Source);
    return bundle->second;
}

void BundleSet::AddAtlas(const Path& folder) {
    const std::string name = BundleName(folder);
    Bundle& bundle = Add(name, folder);
    for (const Path& file : FilesUnder(folder, ".svg")) {
        AddEntry(bundle, Format("{}/{}.png", name, AssetName(file)), Drawing{file});
    }
}

void BundleSet::AddMixed(const Path& folder) {
    Bundle& bundle = Add(BundleName(folder), folder);
    for (const Path& file : FilesUnder(folder, ".svg")) AddEntry(bundle, AssetName(file) + ".png", Drawing{file});
    for (const char* extension : {".xml", ".json", ".png", ".ogg", ".ogv"}) {
        for (const Path& file : FilesUnder(folder, extension)) AddEntry(bundle, AssetName(file) + extension, file);
    }
}

void BundleSet::AddSkin(const Path& styleSheet, const Path& skinDrawings) {
    ReadText(styleSheet);  // the renderer would take what it can of a sheet that is not UTF-8, without a word
    const std::string story = AssetName(styleSheet);
    for (const Path& folder : FoldersIn(skinDrawings)) {
        // With a sheet named noir and a drawings folder Atlas1, star.svg becomes
        // atlas1-noir/star-noir.png in the bundle atlas1-noir; a folder Badges gives star-noir.png
        // in badges-noir.
        const std::string name = Format("{}-{}", BundleName(folder), story);
        const std::string prefix = name.starts_with("atlas") ? name + "/" : "";
        Bundle& bundle = Add(name, styleSheet);
        for (const Path& file : FilesUnder(folder, ".svg")) {
            AddEntry(bundle, Format("{}{}-{}.png", prefix, AssetName(file), story), Drawing{file, styleSheet});
        }
    }
}

}  // namespace narvelle::pack
