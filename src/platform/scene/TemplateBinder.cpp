/*
 * Turns an element tree into live objects in passes. `Build` first makes all the objects and
 * attaches their components, noting in `_pending` which elements configure them. Only then does it
 * set the components' members, so that a reference can reach an object that stands later in the
 * tree. `Finish` creates the components and refreshes the active state. Member setters are handed
 * the binder, whose lookups start at `_current` and do not go beyond `_parent`.
 */
#include "platform/scene/TemplateBinder.h"

#include <algorithm>
#include <array>

#include "platform/reflect/Conversions.h"
#include "platform/scene/Element.h"

namespace narvelle {
namespace {

using reflect::ParseOrThrow;

constexpr std::array<std::string_view, 10> kObjectAttributes = {"name", "active",  "tag",  "anchor", "pivot",
                                                                "pos",  "stretch", "size", "scale",  "rotation"};

bool IsObjectAttribute(std::string_view name) { return std::ranges::count(kObjectAttributes, name) > 0; }

/// An attribute may begin in lower case where its member does not.
bool Names(std::string_view attribute, std::string_view member) {
    // Setting bit 0x20 folds the case of an ASCII letter, so "onClick" also names "OnClick"; the
    // other letters must match exactly. The member's name must not be empty, or `substr` throws.
    return !attribute.empty() && attribute.substr(1) == member.substr(1) && (attribute[0] | ' ') == (member[0] | ' ');
}

/// Words such as "top left" or "bottom wide" set anchors and pivot; two or four numbers set the anchors alone.
void SetAnchor(SceneObject& object, std::string_view text) {
    if (const auto point = Vec2::Parse(text)) return object.SetAnchors(*point, *point);
    if (const auto box = Edges::Parse(text)) return object.SetAnchors({box->Left, box->Top}, {box->Right, box->Bottom});

    struct Word {
        std::string_view Name;
        int Axis;
        float Min;
        float Max;
    };
    static constexpr Word kWords[] = {{"left", 0, 0, 0},   {"right", 0, 1, 1}, {"wide", 0, 0, 1},
                                      {"bottom", 1, 0, 0}, {"top", 1, 1, 1},   {"tall", 1, 0, 1}};
    // Both axes start in the middle, and a word changes one of them. "bottom wide" gives min (0,
    // 0) and max (1, 0), hence the pivot (0.5, 0). Of two words for one axis the later wins.
    Vec2 min{0.5f, 0.5f};
    Vec2 max = min;
    for (const std::string& name : Strings::Words(text)) {
        if (name == "center") continue;
        const Word* word = std::ranges::find(kWords, name, &Word::Name);
        if (word == std::end(kWords)) throw std::invalid_argument(Format("'{}' is no anchor", name));
        min[word->Axis] = word->Min;
        max[word->Axis] = word->Max;
    }
    object.SetAnchors(min, max);
    object.SetPivot((min + max) / 2);
}

void SetUpObject(SceneObject& object, const Element& element) {
    if (const auto* text = element.Find("active")) object.SetActive(ParseOrThrow<bool>(*text));
    if (const auto* text = element.Find("tag")) object.SetTag(*text);
    if (const auto* text = element.Find("anchor")) SetAnchor(object, *text);
    // Must follow the anchor, whose words set a pivot that this one replaces.
    if (const auto* text = element.Find("pivot")) object.SetPivot(ParseOrThrow<Vec2>(*text));
    // This is added to the anchors' span: between anchors 0 and 1 in a parent 400 wide, -20 makes
    // the object 380 wide.
    if (const auto* text = element.Find("size")) object.SetSizeDelta(ParseOrThrow<Vec2>(*text));
    if (const auto* text = element.Find("pos")) object.SetAnchoredPosition(ParseOrThrow<Vec2>(*text));
    if (const auto* text = element.Find("stretch")) object.Stretch(ParseOrThrow<Edges>(*text));
    if (const auto* text = element.Find("scale")) object.SetScale(ParseOrThrow<Vec2>(*text));
    if (const auto* text = element.Find("rotation")) object.SetRotation(ParseOrThrow<float>(*text));
}

/// Runs a step, and gives its failure the element's file and line.
template <class Step>
void At(const Element& element, std::string_view what, Step step) {
    try {
        step();
    } catch (const std::invalid_argument& error) {
        throw element.Error(Format("{}: {}", what, error.what()));
    }
}

}  // namespace

TemplateBinder::~TemplateBinder() {
    if (_finished) return;
    // The roots are enough, since objects own their children. They go at once, where `Destroy`
    // would wait for the end of the frame.
    for (SceneObject* root : _roots) {
        root->Detach();
        delete root;
    }
}

SceneObject* TemplateBinder::Build(const Element& root, SceneObject* parent) {
    _parent = parent;
    for (const Element& element : root.Tag == "Scene" ? std::span(root.Children) : std::span(&root, 1)) {
        BuildObject(element, parent, true);
    }
    if (_roots.empty()) throw root.Error("the scene is empty");
    for (const Pending& pending : _pending) Bind(pending);
    return _roots.front();
}

void TemplateBinder::Finish() {
    _finished = true;
    for (SceneObject* root : _roots) Create(*root);
    // A separate pass, so that the components of all roots are created before the first root's
    // active state is refreshed.
    for (SceneObject* root : _roots) root->RefreshActive();
}

void TemplateBinder::BuildObject(const Element& element, SceneObject* parent, bool isRoot) {
    const std::string* name = element.Find("name");
    if (!name) throw element.Error("an object needs a name");
    SceneObject* object = SceneObject::Create(*name, parent);
    if (isRoot) _roots.push_back(object);
    At(element, *name, [&] { SetUpObject(*object, element); });

    // Any other tag makes an object and its component in one, and `Bind` refuses the attributes
    // that neither knows. A plain object has no component to claim them, so they are checked here.
    if (element.Tag != "Object") {
        AddComponent(element, *object);
    } else {
        for (const auto& [attribute, value] : element.Attributes) {
            if (!IsObjectAttribute(attribute)) throw element.Error(Format("an object has no '{}'", attribute));
        }
    }
    for (const Element& child : element.Children) {
        if (child.Find("name") || child.Tag == "Object") continue;
        AddComponent(child, *object);
        // Its style may have brought further components.
        for (const Element& further : child.Children) {
            if (further.Find("name")) throw further.Error("an object can only stand inside another object");
            AddComponent(further, *object);
        }
    }
    // Child objects wait until this object's own components are noted. That keeps one object's
    // entries together at the end of `_pending`, where `AddComponent` stops searching at the first
    // entry of another object.
    for (const Element& child : element.Children) {
        if (child.Find("name") || child.Tag == "Object") BuildObject(child, object, false);
    }
}

void TemplateBinder::AddComponent(const Element& element, SceneObject& object) {
    const TypeInfo* type = TypeInfo::Find(element.Tag);
    if (!type || !type->Attach) throw element.Error(Format("unknown component '{}'", element.Tag));
    // A second element for the same component, as an including file may add, configures the first.
    for (auto pending = _pending.rbegin(); pending != _pending.rend() && pending->Target->Object() == &object;
         ++pending) {
        if (TypeInfo::Find(typeid(*pending->Target)) == type) return pending->Elements.push_back(&element);
    }
    _pending.push_back({type->Attach(object), {&element}});
}

void TemplateBinder::Bind(const Pending& pending) {
    _current = pending.Target->Object();
    const auto members = AllMembers(ObjectOf(*pending.Target));
    std::vector<bool> isSet(members.size());
    // Elements apply in the order they were added, so where two set the same member, the later one
    // is set last.
    for (const Element* element : pending.Elements) {
        const bool makesObject = element->Find("name") != nullptr;
        for (const auto& [attribute, value] : element->Attributes) {
            // `SetUpObject` has used these already. The test is case-sensitive, so on such an
            // element `size` goes to the object while `Size` can still reach a member.
            if (makesObject && IsObjectAttribute(attribute)) continue;
            const auto found = std::ranges::find_if(members, [&name = attribute](const auto& member) {
                return member.Member->Set && Names(name, member.Member->Name);
            });
            if (found == members.end()) throw element->Error(Format("{} has no '{}'", element->Tag, attribute));
            At(*element, attribute, [&, &text = value] { found->Member->Set(found->Self, text, *this); });
            isSet[found - members.begin()] = true;
        }
    }

    const Element& element = *pending.Elements.front();
    // A reference that no attribute set is bound by its own name: a member "Title" takes an object
    // called "Title". Other members keep their defaults unless they are required.
    for (std::size_t i = 0; i < members.size(); ++i) {
        const MemberInfo& member = *members[i].Member;
        if (isSet[i]) continue;
        // An optional reference does not look outwards, where it could pick up a neighbour's object.
        if (member.IsReference && (member.IsRequired ? FindObject(member.Name) : _current->Find(member.Name))) {
            At(element, member.Name, [&] { member.Set(members[i].Self, member.Name, *this); });
        } else if (member.IsRequired) {
            throw element.Error(Format("the field '{}' of {} is not bound", member.Name, element.Tag));
        }
    }
}

// Children go first, so that a parent's `OnCreate` finds the components of the objects built below
// it already created.
void TemplateBinder::Create(SceneObject& object) {
    // Copies, because OnCreate may add objects and components, which are then created already.
    for (const auto children = object._children; SceneObject * child : children) Create(*child);
    // Goes by index, because `OnCreate` may grow the vector, which would invalidate iterators.
    for (std::size_t i = 0, count = object._components.size(); i < count; ++i) {
        if (!object._components[i]->_created) object.CreateComponent(*object._components[i]);
    }
}

SceneObject* TemplateBinder::FindObject(std::string_view path) const {
    if (path == ".") return _current;
    // Searches outwards, at each level the descendants before the object itself, so a near match
    // hides a farther one. It stops at `_parent`, which is not part of the copy.
    for (SceneObject* scope = _current; scope != _parent; scope = scope->Parent()) {
        if (SceneObject* found = scope->Find(path)) return found;
        if (scope->Name() == path) return scope;
    }
    for (SceneObject* root : _roots) {
        if (SceneObject* found = root->Name() == path ? root : root->Find(path)) return found;
    }
    return nullptr;
}

SceneObject& TemplateBinder::ResolveObject(std::string_view path) const {
    SceneObject* object = FindObject(path);
    if (!object) ThrowMissing(path, typeid(SceneObject));
    return *object;
}

TemplateBinder::Handler TemplateBinder::ResolveHandler(std::string_view text, std::size_t eventArity) const {
    Handler handler;
    // "Shop.Buy(3, gold)" becomes the class "Shop", the method "Buy" and the arguments "3" and
    // "gold". Without a dot the whole callee lands in `className`, and the swap below makes it the
    // method. A comma always separates, as there is no quoting.
    auto [callee, arguments] = Strings::Cut(text, "(");
    if (arguments.ends_with(')')) arguments.remove_suffix(1);
    if (!arguments.empty()) handler.Arguments = Strings::Split(arguments, ",");
    for (std::string& argument : handler.Arguments) argument = std::string(Strings::Trim(argument));
    auto [className, method] = Strings::Cut(callee, ".");
    if (method.empty()) std::swap(className, method);

    // The object's own components and its ancestors' come first; a named class may be anywhere in the template.
    std::vector<Component*> candidates;
    for (SceneObject* scope = _current; scope != _parent; scope = scope->Parent()) {
        for (const auto& component : scope->Components()) candidates.push_back(component.get());
    }
    for (std::size_t i = 0; !className.empty() && i < _pending.size(); ++i) candidates.push_back(_pending[i].Target);

    for (Component* candidate : candidates) {
        if (!className.empty() && TypeInfo::Find(typeid(*candidate)) != TypeInfo::Find(className)) continue;
        handler.Target = candidate;
        handler.Method = FindMethod(ObjectOf(*candidate), method, handler.Arguments.size());
        // With no arguments written, a method without parameters is preferred, and one that takes
        // the event's own arguments comes second. Written arguments get no such fallback: their
        // number must fit.
        if (!handler.Method && handler.Arguments.empty()) {
            handler.Method = FindMethod(ObjectOf(*candidate), method, eventArity);
        }
        if (handler.Method) return handler;
    }
    throw std::invalid_argument(Format("no component has the handler '{}'", text));
}

void TemplateBinder::Handler::Call(const std::vector<std::string>& eventArguments) const {
    // The count tells which match `ResolveHandler` made: "Close" bound to a method with one
    // parameter has 0 written arguments against an arity of 1, so the event's are passed.
    Method.Member->Invoke(Method.Self, Arguments.size() == Method.Member->Arity ? Arguments : eventArguments);
}

void TemplateBinder::ThrowMissing(std::string_view name, const std::type_info& type) {
    throw std::invalid_argument(Format("there is no {} '{}'", TypeName(type), name));
}

}  // namespace narvelle
