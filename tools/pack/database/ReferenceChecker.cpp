/*
 * Checks that what the database refers to exists: rows of other tables, pictures and sounds, and
 * texts. The three public checks stand alone and share only the database and the diagnostics.
 * Which fields refer to what is mostly laid down in the constant tables at the top, and the code
 * below them handles the fields with a format of their own. A broken link between rows or a text
 * that is lacking throws and ends the check, whereas a lacking asset is passed to the diagnostics.
 */
#include "pack/database/ReferenceChecker.h"

#include <algorithm>
#include <set>

#include "pack/database/Schema.h"
#include "platform/base/Strings.h"

namespace narvelle::pack {
namespace {

// A field that holds the Id of a row in another table.
struct Link {
    std::string_view Field;
    std::string_view Table;
    /// 0 then stands for none.
    bool IsOptional = false;
};

// Applied by field name alone, in whatever table the field occurs, so a new table with a "StoryId"
// is checked without a change here. Two names may lead to the same table, but a name listed twice
// would only have its first entry used.
constexpr Link kLinks[] = {
    {"StoryId", "Stories"},
    {"EpisodeId", "Episodes"},
    {"ChapterId", "Chapters"},
    {"SubChapterId", "SubChapters"},
    {"CharacterId", "Characters"},
    {"CharId", "Characters"},
    {"GameItemId", "GameItems"},
    {"ChapterQuizId", "ChapterQuizList"},
    {"ChapterQuestionId", "ChapterQuestions"},
    {"MusicAlbumId", "MusicAlbums"},
    {"InventoryId", "Inventories", true},
    {"RewardTemplateId", "RewardTemplates", true},
    {"QuizRewardTemplateId", "RewardTemplates", true},
    {"RequirementTemplateId", "RequirementTemplates", true},
};

/// A table and some of its fields, parted by blanks.
struct Columns {
    std::string_view Table;
    std::string_view Fields;
};

// Fields whose content is a key into the language file rather than text to show. The fields of
// News that hold more than a bare key are taken apart in CheckTexts.
constexpr Columns kTextKeys[] = {
    {"Stories", "Name Synopsis StartTimeLabel"},
    {"StoryBackgrounds", "Name Description"},
    {"Episodes", "Name"},
    {"Chapters", "Name Quote"},
    {"SubChapters", "Name"},
    {"Characters", "Description"},
    {"Votes", "Name Title Description"},
    {"VotingTickets", "Name"},
    {"VotingPeriodes", "Name"},
    {"GameItems", "Name"},
    {"GameItemDiscounts", "Name"},
    {"Inventories", "Name"},
    {"Trophies", "Name Description"},
    {"GlobalRewards", "Description"},
    {"News", "SubTitle"},
};

/// Pictures that are bundles of their own.
constexpr Columns kPictures[] = {
    {"Stories", "ImageName HeaderImageName"},
    {"Episodes", "ImageName"},
    {"Chapters", "ImageName"},
    {"ChapterQuizList", "ImageName"},
    {"ChapterQuestions", "ImageName"},
    {"Expressions", "AssetName"},
    {"GlobalRewards", "BackgroundImage"},
    {"News", "CharImageName BackgroundImageName"},
};

// Names that must match a file in one folder of the game's resources, rather than an entry of a
// bundle.
struct BuiltIn {
    Columns Names;
    std::string_view Folder;
    std::string_view Extension;
};

// The extension is the one that the source file has, so pictures are looked for as SVG here and
// not as the PNG files of the bundles.
constexpr BuiltIn kBuiltIns[] = {
    {{"Trophies", "ImageName"}, "Atlases/atlas_main", ".svg"},
    {{"MusicAlbums", "ImageName"}, "album-001", ".svg"},
    {{"Musics", "MusicName"}, "album-001", ".ogg"},
};

/// Calls `visit(row, text)` for each of the fields that is not empty.
template <class Visitor>
void ForEachText(const Database& database, const Columns& columns, Visitor visit) {
    for (const Row& row : database.Rows(columns.Table)) {
        for (const std::string& field : Strings::Words(columns.Fields)) {
            if (const std::string text = row.Text(field); !text.empty()) visit(row, text);
        }
    }
}

// Rows are visited in order, so the error names the later of the two and leaves the first one
// standing.
void CheckUniqueIds(const std::vector<Row>& rows) {
    std::set<std::int64_t> ids;
    for (const Row& row : rows) {
        const std::int64_t id = row.Integer("Id");
        if (!ids.insert(id).second) throw SourceError(row.Where, "an earlier row has the Id {}", id);
    }
}

void CheckLink(const Database& database, const Row& row, const Link& link) {
    const std::int64_t id = row.Integer(link.Field);
    // With Id 0 an optional link such as InventoryId passes, while StoryId must find a row even
    // then.
    if (database.Find(link.Table, id) || (link.IsOptional && id == 0)) return;
    throw SourceError(row.Where, "{}: {} has no row with the Id {}", link.Field, link.Table, id);
}

/// The Value of these two kinds of reward is not an amount but the Id of the thing given.
void CheckRewardedThing(const Database& database, const Row& row, std::string_view table) {
    for (const auto& [kind, things] : {std::pair("Inventory", "Inventories"), {"VotingTicket", "VotingTickets"}}) {
        // If this table's enumeration lacks the kind, the right side is empty and never equals the
        // row's number, so the kind is skipped. The caller makes sure that the table has a
        // ValueType field, which EnumeratorValue relies on.
        if (row.Integer("ValueType") != Database::EnumeratorValue(table, "ValueType", kind)) continue;
        if (database.Find(things, ToInt(row.Number("Value")))) continue;
        throw SourceError(row.Where, "Value: {} has no row with the Id {}", things, row.Number("Value"));
    }
}

}  // namespace

// Goes through the schema field by field, so a table that has no rows costs nothing and needs no
// special case. CheckLink and CheckRewardedThing throw at the first row that fails.
void ReferenceChecker::CheckIds() const {
    for (const TableSchema& table : Schema()) {
        const std::vector<Row>& rows = _database.Rows(table.Name);
        for (const FieldSchema& field : table.Fields) {
            // The rows of one template share their Id.
            if (field.Name == "Id" && !table.Name.ends_with("Templates")) CheckUniqueIds(rows);
            // Gives the end of the list for a field that is no link, which is why the result is
            // compared below before it is dereferenced.
            const auto* link = std::ranges::find(kLinks, field.Name, &Link::Field);
            for (const Row& row : rows) {
                if (link != std::end(kLinks)) CheckLink(_database, row, *link);
                if (field.Name == "ValueType") CheckRewardedThing(_database, row, table.Name);
            }
        }
    }
}

// Goes from the plain picture fields to those with a bundle or format of their own, then to the
// assets of each story and the built-in ones. An empty field asks for nothing, since ForEachText
// skips it.
void ReferenceChecker::CheckAssets(const BundleSet& bundles, const Path& resources) const {
    for (const Columns& columns : kPictures) {
        ForEachText(_database, columns, [&](const Row& row, const auto& name) { RequirePicture(row, bundles, name); });
    }
    // Puts the field's text into both patterns; one without "{}" stays as it is. A PrefabFile
    // "s01e02c07" needs "s01e02c07.xml" in the bundle "s01e02c07", while an Icon "sun" needs
    // "sun.png" in the fixed bundle "circles_icon".
    const auto requireEach = [&](const Columns& columns, std::string_view bundle, std::string_view entry) {
        ForEachText(_database, columns, [&](const Row& row, const std::string& name) {
            Require(row, bundles, Format(bundle, name), Format(entry, name));
        });
    };
    requireEach({"Chapters", "PrefabFile"}, "{}", "{}.xml");
    requireEach({"Inventories", "ImageName"}, "atlas_inventoryitem", "atlas_inventoryitem/{}.png");
    requireEach({"CharacterCircles", "Color"}, "circles_color", "{}.png");
    requireEach({"CharacterCircles", "Icon"}, "circles_icon", "{}.png");

    for (const Row& news : _database.Rows("News")) {
        // A title may carry a picture after its text key: "sale$plate_sale" asks for the picture
        // "plate_sale". CheckTexts looks up the part before the "$".
        const std::string plate(Strings::Cut(news.Text("Title"), "$").second);
        if (!plate.empty()) RequirePicture(news, bundles, plate);
    }
    for (const Row& story : _database.Rows("Stories")) {
        // Stories that are not available yet may lack their assets without being reported.
        if (story.Flag("IsAvailable")) CheckStoryAssets(story, bundles);
    }
    for (const BuiltIn& builtIn : kBuiltIns) {
        // AssetName gives lower case, so the names from the database are lowered before the
        // lookup. The folder is listed once for each entry of the table, not once for each row.
        std::set<std::string> names;
        for (const Path& file : FilesUnder(resources / builtIn.Folder, builtIn.Extension))
            names.insert(AssetName(file));
        ForEachText(_database, builtIn.Names, [&](const Row& row, const std::string& name) {
            if (names.contains(Strings::ToLower(name))) return;
            _diagnostics.Missing({row.Where, "no '{}{}' in {}", name, builtIn.Extension, resources / builtIn.Folder});
        });
    }
}

// Checks the assets that go with a story's Id instead of being named in its row. For the Id 3 that
// means pictures such as "bg_menu-3" and bundles such as "frame_big-3".
void ReferenceChecker::CheckStoryAssets(const Row& story, const BundleSet& bundles) const {
    const std::int64_t id = story.Integer("Id");
    for (const char* picture :
         {"bg_loading_story", "bg_menu", "bg_menu_inventory", "bg_synopsis", "logo_story_title"}) {
        RequirePicture(story, bundles, Format("{}-{}", picture, id));
    }
    // Here only the bundle itself has to exist; what it holds is not looked at.
    for (const char* bundle : {"atlas_ui_layout-{}", "frame_big-{}", "atlas_shopitem-{}", "atlas_timeline-{}"}) {
        const std::string name = Format(bundle, id);
        if (!bundles.Bundles().contains(name)) _diagnostics.Missing({story.Where, "no bundle '{}'", name});
    }

    // The story's Id takes the place of "###" in the name, so one row can stand for a different
    // picture in each story. The entry's path repeats the name of its bundle.
    const auto requireSprite = [&](const Row& row, std::string_view atlas, std::string_view name) {
        const std::string bundle = Format("{}-{}", atlas, id);
        Require(row, bundles, bundle, Format("{}/{}.png", bundle, Strings::Replace(name, "###", FormatD(id, 3))));
    };
    // These rows are not filtered by story, so each available story needs a picture for every item
    // in its own atlas. The backgrounds below are checked only for the story they belong to.
    for (const Row& item : _database.Rows("GameItems")) requireSprite(item, "atlas_shopitem", item.Text("ImageName"));
    for (const Row& entry : _database.Rows("StoryBackgrounds")) {
        if (entry.Integer("StoryId") == id) requireSprite(entry, "atlas_timeline", entry.Text("Image"));
    }
}

// Looks up each text key that the database uses in the given language. `textOf` throws if there is
// none and otherwise returns the text, which some of the checks below go on to examine.
void ReferenceChecker::CheckTexts(const LanguageFile& language, const BundleSet& bundles) const {
    const auto textOf = [&](const Row& row, std::string_view key) {
        const std::string* text = language.Find(key);
        if (!text) throw SourceError(row.Where, "no text for '{}' in {}", key, language.Folder());
        return *text;
    };
    // `textOf` itself serves as the visitor. Its result is dropped, because here it matters only
    // that the text exists.
    for (const Columns& columns : kTextKeys) ForEachText(_database, columns, textOf);

    ForEachText(_database, {"News", "Title Action"},
                [&](const Row& news, const std::string& field) { textOf(news, Strings::Cut(field, "$").first); });
    ForEachText(_database, {"News", "Content"}, [&](const Row& news, const std::string& keys) {
        // Content is a list of keys: "intro$offer" needs both texts. Here the picture is named
        // inside the text, not in the row, and all that follows "#IMG:" is its name.
        for (const std::string& key : Strings::Split(keys, "$")) {
            const std::string picture(Strings::Cut(textOf(news, key), "#IMG:").second);
            if (!picture.empty()) RequirePicture(news, bundles, picture);
        }
    });

    // The game opens a story's first episode by this mark alone.
    for (const Row& story : _database.Rows("Stories")) {
        // Looks no further than the first row of each story, in the order of the table: it either
        // passes and ends the loop or throws. A story without episodes passes.
        for (const Row& episode : _database.Rows("Episodes")) {
            if (episode.Integer("StoryId") != story.Integer("Id")) continue;
            const std::string key = episode.Text("Name");
            // The key is tested first, so its text is looked up only if the key has the right
            // ending. Both need the mark, which means that a translation can break this rule on
            // its own.
            if (key.ends_with("-1") && textOf(episode, key).ends_with("-1")) break;
            throw SourceError(episode.Where, "the name of a story's first episode must end in \"-1\", as key and in {}",
                              language.Folder());
        }
    }
}

void ReferenceChecker::Require(const Row& row, const BundleSet& bundles, std::string_view bundle,
                               std::string_view entry) const {
    if (!bundles.Has(bundle, entry)) _diagnostics.Missing({row.Where, "no '{}' in a bundle '{}'", entry, bundle});
}

// A picture that is a bundle of its own has one name for both: "bg_menu-3" is the entry
// "bg_menu-3.png" in the bundle "bg_menu-3".
void ReferenceChecker::RequirePicture(const Row& row, const BundleSet& bundles, const std::string& name) const {
    if (!bundles.Has(name, name + ".png")) _diagnostics.Missing({row.Where, "no picture '{}'", name});
}

}  // namespace narvelle::pack
