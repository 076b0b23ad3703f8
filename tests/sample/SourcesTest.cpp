/*
 * Packs the sample's sources into a temporary folder and expects a report without warnings, then
 * reads a packed database to find empty tables and to learn which languages exist. The language
 * files themselves are compared in their source form, in both directions, so a key missing on
 * either side fails.
 */
#include <gmock/gmock.h>

#include <set>

#include "pack/LanguageFile.h"
#include "pack/Packer.h"
#include "pack/database/Schema.h"
#include "platform/base/TempFolder.h"
#include "sample/Sample.h"

namespace narvelle::sample {
namespace {

using testing::IsEmpty;

const Path kSources = Path(NARVELLE_SOURCE_FOLDER) / "sample";

// Returns the marks that occur in the text, each once. The braces stay open so that a number with
// a format counts too: "{0:N1} of {0}" gives just "{0".
std::set<std::string> Placeholders(std::string_view text) {
    std::set<std::string> found;
    for (const char* mark : {"{0", "{1", "{2", "{3", "#NOW", "#STARTTIME", "#ENDTIME", "#IMG:"}) {
        if (text.find(mark) != text.npos) found.insert(mark);
    }
    return found;
}

TEST(SampleSources, PackWithoutAWarning) {
    const TempFolder output;
    const pack::PackReport report = pack::Pack({.Sources = kSources,
                                                .Output = output / "content",
                                                .Resources = Path(NARVELLE_SOURCE_FOLDER) / "resources",
                                                .Today = DateTime(2030, 1, 1)});
    EXPECT_THAT(report.Warnings, IsEmpty());
}

TEST(SampleSources, EveryTableHasRows) {
    const JsonDocument database(Files::Read(Packed("GameDB.json")));
    for (const pack::TableSchema& table : pack::Schema()) {
        const JsonValue rows = database.Root().Find(table.Name).value();
        // A single-row table is an object, so its members are counted instead of elements.
        EXPECT_GT(table.IsSingle ? rows.MemberCount() : rows.ElementCount(), 0U) << table.Name;
    }
}

TEST(SampleSources, EveryLanguageHasTheEnglishKeysAndNoPlaceholderOfItsOwn) {
    pack::Diagnostics diagnostics(false);
    const pack::LanguageFile english(kSources / "languages/EN", diagnostics);
    const GameDB database = PackedDatabase();
    // With English alone the loop would compare the file with itself and prove nothing.
    ASSERT_GT(database.Languages.size(), 1U);
    for (const LanguageDB& row : database.Languages) {
        const pack::LanguageFile language(kSources / "languages" / row.Code, diagnostics);
        for (const auto& [key, line] : english.Texts()) {
            EXPECT_TRUE(language.Find(key)) << row.Code << " lacks " << line.Key << " of " << line.Where;
        }
        for (const auto& [key, line] : language.Texts()) {
            const std::string* model = english.Find(key);
            EXPECT_TRUE(model) << "EN lacks " << line.Key << " of " << line.Where;
            // A translation may do without one, such as an English plural ending.
            if (!model) continue;
            // Checks one direction only: against an English "{0}", a line with "{1}" fails.
            EXPECT_THAT(Placeholders(line.Value), testing::IsSubsetOf(Placeholders(*model))) << line.Where;
        }
    }
}

}  // namespace
}  // namespace narvelle::sample
