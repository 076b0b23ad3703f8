/*
 * Turns a tree of sources into the files of one publication, in two halves. The first reads the
 * database, lays out the bundles, compiles the scripts into them and checks references, templates,
 * texts and file names, before the output folder is opened. The second draws and zips the bundles,
 * publishes them with the languages and the database, and finishes with the manifests. The order
 * matters: compiling the scripts adds rows and bundles that the later steps are given.
 */
#include "pack/Packer.h"

#include <cstdlib>
#include <set>

#include "pack/BundleSet.h"
#include "pack/LanguageFile.h"
#include "pack/OutputFolder.h"
#include "pack/OutputNames.h"
#include "pack/TemplateChecker.h"
#include "pack/ZipWriter.h"
#include "pack/database/ReferenceChecker.h"
#include "pack/script/ScriptCompiler.h"
#include "platform/base/Strings.h"
#include "platform/bundles/AssetBundle.h"

namespace narvelle::pack {
namespace {

/// Compiles each sub-chapter's script into a bundle, and adds its options to the ChapterChoices table.
void CompileScripts(const Path& folder, Database& database, BundleSet& bundles, Diagnostics& diagnostics) {
    // Scripts leave this map as sub-chapters claim them, so a second claim on one script finds
    // nothing, and what remains at the end is played by none.
    std::map<std::string, Path> unused;
    for (const Path& file : FilesUnder(folder, ".script")) {
        const auto [kept, isNew] = unused.emplace(AssetName(file), file);
        if (!isNew) throw SourceError(file.string(), "has the same name as {}", kept->second);
    }

    const Cast cast(database, folder / "rings.txt");
    for (const Row& subChapter : database.Rows("SubChapters")) {
        const std::string name = subChapter.Text("DialogueFile");
        const auto file = unused.extract(Strings::ToLower(name));
        if (!file) throw SourceError(subChapter.Where, "no script '{}', or another sub-chapter plays it", name);

        const CompiledScript script =
            CompileScript(ParseScript(file.mapped(), ReadText(file.mapped())), subChapter, database, cast);
        for (const NamedAsset& asset : script.Assets) {
            // An asset is looked for in the bundle of its own name: hero with .png means the entry
            // hero.png in the bundle hero.
            if (bundles.Has(asset.Name, asset.Name + asset.Extension)) continue;
            diagnostics.Missing(
                {asset.Where, "no {} '{}'", asset.Extension == ".png" ? "picture" : "sound", asset.Name});
        }
        for (const Row& choice : script.Choices) database.Append("ChapterChoices", choice);
        bundles.AddSingle(file.mapped(), ".json", ToJson(script.Tree));
    }
    for (const auto& [name, file] : unused) diagnostics.Warn({file.string(), "no sub-chapter plays this script"});
}

/// Refuses, before anything is written, the names that the output folder could not hold side by side.
void CheckFileNames(const BundleSet& bundles, const std::vector<Row>& languages) {
    std::set<std::string> taken = {kBootManifest, kResourceManifest, kDatabaseFile};
    for (const auto& [name, bundle] : bundles.Bundles()) {
        if (!IsPlainName(name)) throw SourceError(bundle.Source.string(), "{}", kPlainNameRule);
        taken.insert(name);
    }
    for (const Row& language : languages) {
        const std::string name = language.Text("ResourceName");
        if (!IsPlainName(name)) throw SourceError(language.Where, "ResourceName: {}", kPlainNameRule);
        if (!taken.insert(name).second) {
            throw SourceError(language.Where, "ResourceName: two files would have the name '{}'", name);
        }
    }
}

/// Refuses an entry that the game would not read from its bundle. `made` is what `source` became.
void CheckSize(const BundleSet::Content& source, const BundleSet::Content& made, const Path& bundleSource) {
    const auto* file = std::get_if<Path>(&made);
    // Here made is a Path or Bytes, since PublishBundles has replaced the drawings by their files;
    // std::get would throw on a Drawing.
    if ((file ? std::filesystem::file_size(*file) : std::get<Bytes>(made).size()) <= AssetBundle::kLargestAsset) return;
    // Bytes have no file of their own, so the blame stays with the bundle's source; a picture is
    // blamed on its SVG, not on the cached PNG.
    Path where = bundleSource;
    if (const auto* drawing = std::get_if<Drawing>(&source)) where = drawing->Svg;
    if (const auto* copied = std::get_if<Path>(&source)) where = *copied;
    throw SourceError(where.string(), "it is larger than the {} bytes that the game reads from a bundle",
                      AssetBundle::kLargestAsset);
}

/// Draws the pictures and zips every bundle. Returns how many pictures were not in the cache.
int PublishBundles(const BundleSet& bundles, const Path& pictureCache, OutputFolder& output) {
    Rasteriser rasteriser(pictureCache);
    // A copy, because the original still tells which SVG a picture came from when its size is
    // refused.
    auto plan = bundles.Bundles();
    for (auto& [name, bundle] : plan) {
        if (bundle.Entries.empty()) throw SourceError(bundle.Source.string(), "the bundle '{}' is empty", name);
        for (auto& [entry, content] : bundle.Entries) {
            // Request returns the path before the assignment ends the Drawing that the pointer
            // leads to. The file may not exist until Run is done.
            if (const auto* drawing = std::get_if<Drawing>(&content)) content = rasteriser.Request(*drawing);
        }
    }
    const int drawn = rasteriser.Run();
    // Every size is checked before the first bundle is published, so a picture that is too large
    // stops the pack with nothing changed in the served files.
    for (const auto& [name, bundle] : bundles.Bundles()) {
        for (const auto& [entry, content] : bundle.Entries) {
            CheckSize(content, plan.at(name).Entries.at(entry), bundle.Source);
        }
    }

    // Files are read and zipped one bundle at a time, so the files of all bundles are not held in
    // memory together.
    for (const auto& [name, bundle] : plan) {
        std::map<std::string, Bytes> entries;
        for (const auto& [entry, content] : bundle.Entries) {
            const auto* file = std::get_if<Path>(&content);
            entries[entry] = file ? Files::Read(*file) : std::get<Bytes>(content);
        }
        output.Publish(name, Zip(entries));
    }
    return drawn;
}

}  // namespace

Path DefaultPictureCache() {
    // An empty variable counts as unset; with neither, the cache is a folder in the working
    // directory.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return Path(cache) / "narvelle-pack";
    if (const char* home = std::getenv("HOME"); home && *home) return Path(home) / ".cache/narvelle-pack";
    return ".narvelle-pack-cache";
}

PackReport Pack(const PackOptions& options) {
    Diagnostics diagnostics(options.IsDraft);
    Database database(options.Sources / "database", options.Today);
    BundleSet bundles(options.Sources, options.Resources / "Skin");
    CompileScripts(options.Sources / "scripts", database, bundles, diagnostics);
    CheckTemplates(bundles, options.Resources, diagnostics);

    const ReferenceChecker checker(database, diagnostics);
    checker.CheckIds();
    checker.CheckAssets(bundles, options.Resources);
    std::vector<std::pair<std::string, Bytes>> languageFiles;
    for (const Row& row : database.Rows("Languages")) {
        const LanguageFile language(options.Sources / "languages" / row.Text("Code"), diagnostics);
        checker.CheckTexts(language, bundles);
        languageFiles.emplace_back(row.Text("ResourceName"), language.ToJson());
    }
    CheckFileNames(bundles, database.Rows("Languages"));

    // Opened only now, so a source that the checks above refuse leaves the output folder
    // untouched.
    OutputFolder output(options.Output, options.Platform, options.BeforeEachStep);
    const int drawn = PublishBundles(bundles, options.PictureCache, output);
    for (const auto& [name, json] : languageFiles) output.Publish(name, json);
    output.Publish(kDatabaseFile, database.ToJson());
    output.Finish(options.Today.ToString("yyyyMMdd"));
    // FileCount leaves out the two manifests, but ChangedCount includes them when they differ.
    return {output.FileCount(), output.ChangedCount(), drawn, diagnostics.Warnings()};
}

}  // namespace narvelle::pack
