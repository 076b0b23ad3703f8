#pragma once

#include "pack/BundleSet.h"
#include "pack/Diagnostics.h"
#include "pack/LanguageFile.h"
#include "pack/database/Database.h"

namespace narvelle::pack {

/// Makes sure that whatever a row names is there: another row, a text, a picture, a template or a track.
class ReferenceChecker {
public:
    ReferenceChecker(const Database& database, Diagnostics& diagnostics)
        : _database(database), _diagnostics(diagnostics) {}

    void CheckIds() const;
    void CheckAssets(const BundleSet& bundles, const Path& resources) const;
    /// Also checks the pictures that the news' texts show.
    void CheckTexts(const LanguageFile& language, const BundleSet& bundles) const;

private:
    void CheckStoryAssets(const Row& story, const BundleSet& bundles) const;
    void Require(const Row& row, const BundleSet& bundles, std::string_view bundle, std::string_view entry) const;
    void RequirePicture(const Row& row, const BundleSet& bundles, const std::string& name) const;

    const Database& _database;
    Diagnostics& _diagnostics;
};

}  // namespace narvelle::pack
