/*
 * Resolves a speaker's name into what the game shows: a portrait name built from name and mood,
 * and a circle found by matching the speaker's ring and icon against the CharacterCircles rows.
 */
#include "pack/script/Cast.h"

#include "pack/SourceError.h"
#include "pack/SourceFiles.h"
#include "platform/base/Strings.h"

namespace narvelle::pack {

Cast::Cast(const Database& database, const Path& ringsFile) : _database(database) {
    // Without the file the map stays empty, and each call of Circle throws.
    if (!Files::Exists(ringsFile)) return;
    for (const KeyValueLine& line : ReadKeyValues(ringsFile)) _ringByName[line.Key] = line.Value;
}

std::string Cast::Portrait(const std::string& where, const std::string& name, const std::string& mood) const {
    if (!_database.Find("Characters", "FirstName", name)) throw SourceError(where, "no character is called '{}'", name);
    // "Mirel" without a mood gives "mirel_neutral".
    return Strings::ToLower(Format("{}_{}", name, mood.empty() ? "neutral" : mood));
}

int Cast::Circle(const std::string& where, const std::string& name, const std::string& icon) const {
    const auto ring = _ringByName.find(name);
    if (ring == _ringByName.end()) throw SourceError(where, "rings.txt gives {} no ring", name);
    for (const Row& circle : _database.Rows("CharacterCircles")) {
        // The first match wins. An absent Icon field reads as empty text, so it matches an empty
        // icon.
        if (circle.Text("Color") == ring->second && circle.Text("Icon") == icon) {
            return static_cast<int>(circle.Integer("Id"));
        }
    }
    throw SourceError(where, "CharacterCircles has no row with the Color '{}' and the Icon '{}'", ring->second, icon);
}

}  // namespace narvelle::pack
