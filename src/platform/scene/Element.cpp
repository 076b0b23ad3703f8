/*
 * Turns an XML file into a tree of elements in which includes, styles and parameters are worked
 * out. `Read` parses the file, lets `Include` apply the file's own parameters, and then `Expand`
 * walks down from the root, swapping each include for the file it names and merging in styles.
 * Included files and the style sheet come from a cache and are copied before they are changed.
 * Problems in a file end the read with a `FileError`.
 */
#include "platform/scene/Element.h"

#include <algorithm>
#include <pugixml.hpp>

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/bundles/Resources.h"

namespace narvelle {
namespace {

// Templates also arrive in downloads, so their size is bounded.
constexpr int kDeepestNesting = 64;
// One budget covers a whole `Read`, which also stops includes that multiply in breadth without
// nesting deeply.
constexpr int kMostElements = 50'000;

class Parser {
public:
    // Keeps a reference to the file, which must outlive the parser.
    explicit Parser(const AssetSource::File& file) : _file(file) {
        for (std::size_t at = 0; (at = file.Content.find('\n', at)) != std::string::npos; ++at) _lineEnds.push_back(at);
    }

    Element Parse() const {
        pugi::xml_document document;
        const auto result = document.load_buffer(_file.Content.data(), _file.Content.size());
        if (!result) throw FileError(Format("{}: {}", PlaceOf(result.offset), result.description()));
        return Convert(document.document_element(), 0);
    }

private:
    std::string PlaceOf(std::size_t offset) const {
        return Format("{}:{}", _file.Origin, std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin() + 1);
    }

    Element Convert(pugi::xml_node node, int depth) const {
        Element element;
        element.Tag = node.name();
        element.Place = PlaceOf(node.offset_debug());
        // Comes after `Place` is set, because the error quotes it.
        if (depth > kDeepestNesting) throw element.Error("the elements are nested too deeply");
        for (const auto attribute : node.attributes()) {
            element.Attributes.emplace_back(attribute.name(), attribute.value());
        }
        for (const auto child : node.children()) {
            // By default pugixml drops comments and the white space between elements, so neither
            // ends up here.
            if (child.type() != pugi::node_element) throw element.Error("text belongs in an attribute");
            element.Children.push_back(Convert(child, depth + 1));
        }
        return element;
    }

    const AssetSource::File& _file;
    std::vector<std::size_t> _lineEnds;
};

/// The built-in files that others draw on, each parsed once.
class SharedFiles {
public:
    // The pointer stays good while further files are added, since a map doesn't move its entries.
    // A missing file gives null and is looked for again next time.
    const Element* Get(const std::string& path) {
        if (const auto found = _files.find(path); found != _files.end()) return &found->second;
        const auto file = Service<Resources>().ReadFile(path, ".xml");
        return file ? &_files.emplace(path, Parser(*file).Parse()).first->second : nullptr;
    }

private:
    std::map<std::string, Element> _files;
};

/// Gives the element those attributes of its styles that it lacks. A style may have styles itself.
void ApplyStyles(Element& element, const Element& user, int depth) {
    // `user` is whichever element or style names the styles, while `element` stays the one that
    // receives them through the whole recursion.
    const std::string* names = user.Find("style");
    if (!names) return;
    const Element* sheet = Service<SharedFiles>().Get("Styles");
    for (const std::string& name : Strings::Words(*names)) {
        const Element* style = nullptr;
        for (std::size_t i = 0; sheet && i < sheet->Children.size(); ++i) {
            // The search goes on after a match, so the last style of that name counts.
            if (sheet->Children[i].Tag == name) style = &sheet->Children[i];
        }
        // The depth limit ends styles that use each other in a circle.
        if (!style || depth > kDeepestNesting) throw user.Error(Format("unknown style '{}'", name));
        for (const auto& [attribute, value] : style->Attributes) {
            // What is there first wins: the element's own value, then the first style listed
            // together with the styles it uses, then the next one.
            if (attribute != "style" && !element.Find(attribute)) element.Set(attribute, value);
        }
        // Each style's children go in front of those already there, so for "A B" the order is B's,
        // A's, the element's own.
        element.Children.insert(element.Children.begin(), style->Children.begin(), style->Children.end());
        ApplyStyles(element, *style, depth + 1);
    }
}

/// Replaces each value "$name" by that parameter's; an empty parameter takes the attribute away.
void Substitute(Element& element, const Element& parameters) {
    std::erase_if(element.Attributes, [&](auto& attribute) {
        std::string& value = attribute.second;
        // Only a whole value counts as a parameter. With title="Shop", "$title" becomes "Shop",
        // while "My $title" and names that aren't parameters stay as they are.
        const std::string* argument = value.starts_with('$') ? parameters.Find(value.substr(1)) : nullptr;
        if (argument) value = *argument;
        return argument && argument->empty();
    });
    for (Element& child : element.Children) Substitute(child, parameters);
}

/// Puts the objects in place of the first `<Slot/>`.
bool FillSlot(Element& element, const std::vector<Element>& objects) {
    for (auto child = element.Children.begin(); child != element.Children.end(); ++child) {
        if (child->Tag == "Slot") {
            // Both calls invalidate `child`, so the search has to end here. An empty list just
            // removes the slot.
            element.Children.insert(element.Children.erase(child), objects.begin(), objects.end());
            return true;
        }
        if (FillSlot(*child, objects)) return true;
    }
    return false;
}

/// The root object of a template file, as the `<Include>` element sets it up.
Element Include(const Element& file, const Element& include) {
    // The attributes of a `<Template>` declare its parameters and their defaults. A file with any
    // other root is itself the object and has no parameters.
    const bool hasParameters = file.Tag == "Template";
    if (hasParameters && file.Children.size() != 1) throw file.Error("a template holds exactly one object");
    Element root = hasParameters ? file.Children.front() : file;
    Element parameters;
    if (hasParameters) parameters.Attributes = file.Attributes;
    for (const auto& [attribute, value] : include.Attributes) {
        // Only declared parameters are taken here; the other attributes go to the root below. For
        // `<Template title="">`, an include with title="Shop" and x="5" fills "$title" and sets x
        // on the root object.
        if (parameters.Find(attribute)) parameters.Set(attribute, value);
    }
    // Has to come before the include's own attributes and children are added, so that this file's
    // parameters don't reach into them.
    Substitute(root, parameters);
    for (const auto& [attribute, value] : include.Attributes) {
        if (attribute != "template" && !parameters.Find(attribute)) root.Set(attribute, value);
    }

    std::vector<Element> objects;
    // Children with a name are objects for the slot, or go last if there is none; the others
    // belong to the root itself.
    for (const Element& child : include.Children) (child.Find("name") ? objects : root.Children).push_back(child);
    if (!FillSlot(root, objects)) root.Children.insert(root.Children.end(), objects.begin(), objects.end());
    if (!include.Place.empty()) root.Place = Format("{} (included at {})", root.Place, include.Place);
    return root;
}

void Expand(Element& element, int depth, int& budget) {
    if (depth > kDeepestNesting || --budget < 0) throw element.Error("the template is too large or includes itself");
    if (element.Tag == "Include") {
        const std::string* path = element.Find("template");
        const Element* file = path ? Service<SharedFiles>().Get(*path) : nullptr;
        if (!file) throw element.Error(Format("unknown template '{}'", path));
        // The new element is complete before the old one, from which it is built, is overwritten.
        // It is then expanded afresh, as its root may be an include or have styles.
        element = Include(*file, element);
        return Expand(element, depth + 1, budget);
    }
    // Styles go before the children, because they may bring in children that need expanding too.
    ApplyStyles(element, element, 0);
    std::erase_if(element.Attributes, [](const auto& attribute) { return attribute.first == "style"; });
    for (Element& child : element.Children) Expand(child, depth + 1, budget);
}

}  // namespace

Element Element::Read(const AssetSource::File& file) {
    // The empty include leaves every parameter at its default.
    Element root = Include(Parser(file).Parse(), {});
    int budget = kMostElements;
    Expand(root, 0, budget);
    return root;
}

const std::string* Element::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(
        Attributes, attribute, [](const auto& pair) -> auto& { return pair.first; });
    return found == Attributes.end() ? nullptr : &found->second;
}

void Element::Set(const std::string& attribute, const std::string& value) {
    for (auto& [name, oldValue] : Attributes) {
        if (name != attribute) continue;
        oldValue = value;
        return;
    }
    Attributes.emplace_back(attribute, value);
}

FileError Element::Error(std::string_view message) const { return FileError(Format("{}: {}", Place, message)); }

}  // namespace narvelle
