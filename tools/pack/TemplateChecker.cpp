/*
 * Parses the XML templates in the bundles and walks their elements, looking up the sprites that
 * their attributes name. CheckTemplates collects the built-in names once, then gives each template
 * a reader of its own, whose Check loads the file, unwraps a template with parameters and descends
 * from the object inside. A malformed template throws a SourceError, which ends the whole check,
 * while a sprite that can't be found goes to the diagnostics.
 */
#include "pack/TemplateChecker.h"

#include <pugixml.hpp>

#include <algorithm>
#include <regex>
#include <set>

#include "pack/SourceFiles.h"
#include "platform/base/Strings.h"

namespace narvelle::pack {
namespace {

/// The pictures that the game finds by name when a bundle lacks them: by their own name, or by their path. The
/// build draws those of Skin/ as the skin of no story, with "-0" after their names.
std::set<std::string> BuiltInSprites(const Path& resources) {
    // Names are kept in lower case, so lookups must lower theirs too. "Icons/Star.svg" gives
    // "star" and "icons/star", whereas "Skin/Frame.svg" gives only "frame-0".
    std::set<std::string> names;
    for (const char* extension : {".svg", ".png"}) {
        for (const Path& file : FilesUnder(resources, extension)) {
            const Path path = file.lexically_relative(resources);
            if (*path.begin() == "Skin") {
                names.insert(AssetName(file) + "-0");
                continue;
            }
            names.insert(AssetName(file));
            names.insert(Strings::ToLower(Path(path).replace_extension().string()));
        }
    }
    return names;
}

/// The game's sprite fields are named so: "sprite", "pressedSprite", "listStarSprite"...
bool NamesSprites(std::string_view attribute) {
    // Only the bare word may be in any case. The suffix needs its capital S, so "pressedSprite"
    // counts and "pressedsprite" does not.
    return Strings::EqualsIgnoreCase(attribute, "sprite") || attribute.ends_with("Sprite");
}

/// The game plays a chapter's hidden-object game from the bundle named like "s01e02c07" and its template.
bool IsHiddenObjectPicture(const std::string& bundle, const std::string& entry) {
    // The whole bundle name has to match, with at least two digits in each number: "s01e02c07"
    // does, "s1e2c7" does not. The regex is static because building one is costly and this runs
    // for each template.
    static const std::regex kName(R"(s\d{2,}e\d{2,}c\d{2,})");
    return entry == bundle + ".xml" && std::regex_match(bundle, kName);
}

/// An object, rather than a component of its parent.
bool IsObject(pugi::xml_node node) {
    return node.attribute("name") || std::string_view(node.name()) == "Object" ||
           std::string_view(node.name()) == "Include";
}

// Reads one template. The parameters are never cleared, so a second Check on the same reader would
// still see the defaults of the first. The constructor's arguments are held by reference and must
// outlive the reader.
class TemplateReader {
public:
    TemplateReader(const std::string& bundle, const BundleSet& bundles, const std::set<std::string>& builtIns,
                   Diagnostics& diagnostics)
        : _bundle(bundle), _bundles(bundles), _builtIns(builtIns), _diagnostics(diagnostics) {}

    void Check(const Path& file, const std::string& entry) {
        // Both members are set before anything is checked, because Where works out its line
        // numbers from them.
        _file = file;
        _text = ReadText(file);
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(_text.data(), _text.size());
        if (!result) throw SourceError(AtLine(file, LineAt(_text, result.offset)), "{}", result.description());

        pugi::xml_node root = document.document_element();
        // A template with parameters gives each "$name" its default.
        if (std::string_view(root.name()) == "Template") {
            for (const pugi::xml_attribute parameter : root.attributes()) {
                // Keys carry the dollar sign as attribute values write it: <Template icon="star">
                // stores "$icon" with the value "star".
                _parameters.emplace(Format("${}", parameter.name()), parameter.value());
            }
            const auto isElement = [](pugi::xml_node child) { return child.type() == pugi::node_element; };
            // Only elements count, so comments beside the object do no harm. None at all is
            // refused just like two, which means that the search below always finds one.
            if (std::ranges::count_if(root.children(), isElement) != 1) {
                throw SourceError(Where(root), "a template holds exactly one object");
            }
            root = root.find_child(isElement);
        }
        CheckElement(root);
        if (IsHiddenObjectPicture(_bundle, entry) && !HasSomethingToFind(root)) {
            throw SourceError(Where(root), "a hidden-object picture needs a child without \"B-\" in its name to find");
        }
    }

private:
    // The offset counts from the start of the parsed buffer. load_buffer works on a copy, so _text
    // still holds the same characters and the line can be counted in it.
    std::string Where(pugi::xml_node node) const { return AtLine(_file, LineAt(_text, node.offset_debug())); }

    void CheckElement(pugi::xml_node node) {
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (!NamesSprites(attribute.name())) continue;
            std::string value = attribute.value();
            // A parameter replaces the value only as a whole, and before the split, so its default
            // may itself be a list of sprites.
            if (const auto parameter = _parameters.find(value); parameter != _parameters.end())
                value = parameter->second;
            for (const std::string& listed : Strings::Split(value, ",")) {
                const std::string name(Strings::Trim(listed));
                if (name.empty() || name == "none") continue;
                // The bundle is asked for the name as it is written, the built-in names regardless
                // of case.
                if (_bundles.Has(_bundle, name + ".png") || _builtIns.contains(Strings::ToLower(name))) continue;
                _diagnostics.Missing(
                    {Where(node), "no sprite '{}' in the bundle '{}' or the game's resources", name, _bundle});
            }
        }
        for (const pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element) CheckElement(child);
            // The parser's default options drop text that is only white space, so indentation
            // between elements doesn't end up here.
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                throw SourceError(Where(node), "text belongs in an attribute");
            }
        }
    }

    static bool HasSomethingToFind(pugi::xml_node root) {
        // Looks at direct children only. An Include without a name counts as something to find,
        // since its empty name has no "B-" in it.
        for (const pugi::xml_node child : root.children()) {
            if (child.type() == pugi::node_element && IsObject(child) &&
                !Strings::Contains(child.attribute("name").value(), "B-"))
                return true;
        }
        return false;
    }

    const std::string& _bundle;
    const BundleSet& _bundles;
    const std::set<std::string>& _builtIns;
    Diagnostics& _diagnostics;
    Path _file;
    std::string _text;
    std::map<std::string, std::string> _parameters;
};

}  // namespace

void CheckTemplates(const BundleSet& bundles, const Path& resources, Diagnostics& diagnostics) {
    const std::set<std::string> builtIns = BuiltInSprites(resources);
    for (const auto& [name, bundle] : bundles.Bundles()) {
        for (const auto& [entry, content] : bundle.Entries) {
            // Only an entry that is a file on disk can be read here. For content of another kind
            // get_if gives null, and the entry is passed over.
            const auto* file = std::get_if<Path>(&content);
            if (file && entry.ends_with(".xml"))
                TemplateReader(name, bundles, builtIns, diagnostics).Check(*file, entry);
        }
    }
}

}  // namespace narvelle::pack
