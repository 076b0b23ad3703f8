/*
 * Keeps the tree of objects and the state that each one derives from its parent. Size and activity
 * are cached, so a change to the parent, anchors, size or active flag is passed down the subtree
 * and reported to the components. World transforms are worked out on request by climbing to the
 * root. A parent owns its children through plain pointers, and each child has to be in exactly one
 * list.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/Scene.h"

namespace narvelle {

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    auto* object = new SceneObject(std::move(name));
    object->SetParent(parent);
    return object;
}

SceneObject::~SceneObject() {
    // The children don't detach themselves, so the list holds still. Whoever deletes an object
    // must detach it first, as `Scene::RunDestroys` does.
    for (SceneObject* child : _children) delete child;
}

void SceneObject::Destroy() { Scene::Current().DestroyAtEndOfFrame(this); }

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    // Also gets the picture redrawn when the object disappears, as an inactive object no longer
    // marks it.
    if (_parent) _parent->RaiseChildrenChanged();
    RefreshActive();
}

void SceneObject::RefreshActive() {
    // All flags first, so that a handler sees the whole subtree in its new state.
    UpdateActiveFlags();
    RaiseShowOrHide();
}

void SceneObject::UpdateActiveFlags() {
    const bool active = _activeSelf && (!_parent || _parent->_activeInScene);
    // Flags below depend on this one, so if it stays the same they are right already.
    if (active == _activeInScene) return;
    _activeInScene = active;
    if (!active) {
        StopAllRoutines();
        for (const auto& component : _components) component->StopAllRoutines();
    }
    for (SceneObject* child : _children) child->UpdateActiveFlags();
}

void SceneObject::RaiseShowOrHide() {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        // Components whose `OnCreate` hasn't run are left out until a later call. The comparison
        // also settles a handler that switches the object again: the nested call brings all
        // components up to date, and this loop then finds nothing to do.
        if (!component._created || component._shown == _activeInScene) continue;
        component._shown = _activeInScene;
        if (component._shown && !component._begun) Scene::Current().QueueBegin(&component);
        RunLogged([&] { component._shown ? component.OnShow() : component.OnHide(); });
    }
    // A copy, because a handler may add or move children.
    for (const auto children = _children; SceneObject * child : children) child->RaiseShowOrHide();
}

void SceneObject::SetParent(SceneObject* parent) {
    if (!parent) parent = Scene::Root();
    // Climbs from the new parent to the root and throws before anything is changed.
    for (const SceneObject* above = parent; above; above = above->_parent) {
        if (above == this) throw std::logic_error(Format("{} can't be put below itself", _name));
    }
    // Leaves the active flags alone, so a move between two active parents raises neither `OnHide`
    // nor `OnShow`.
    Detach();
    _parent = parent;
    parent->_children.push_back(this);
    // Before `RefreshActive`, so that `OnShow` finds the size that the new parent gives.
    RefreshSize();
    parent->RaiseChildrenChanged();
    RefreshActive();
}

void SceneObject::SetParentKeepingWorldPosition(SceneObject* parent) {
    // Must be read before the move, since it depends on the old parent.
    const Vec2 position = WorldPosition();
    SetParent(parent);
    SetWorldPosition(position);
}

void SceneObject::Detach() {
    if (!_parent) return;
    std::erase(_parent->_children, this);
    std::exchange(_parent, nullptr)->RaiseChildrenChanged();
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = _parent->_children;
    // The index is the place after the move: in A B C, moving A to 2 gives B C A. The object needs
    // a parent, so this isn't for the root.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index] == this) return;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
    _parent->RaiseChildrenChanged();
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(_parent->_children.size())); }

SceneObject* SceneObject::Find(std::string_view path) const {
    const auto [name, rest] = Strings::Cut(path, "/");
    // Searches level by level, so the nearest match wins. For "A/B" it takes the first A and looks
    // for B at any depth below it; if there is none, no other A is tried.
    std::vector<SceneObject*> queue = _children;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        SceneObject* object = queue[i];
        if (object->_name == name) return rest.empty() ? object : object->Find(rest);
        queue.insert(queue.end(), object->_children.begin(), object->_children.end());
    }
    return nullptr;
}

std::vector<SceneObject*> SceneObject::Subtree() {
    std::vector<SceneObject*> objects;
    for (std::vector<SceneObject*> stack{this}; !stack.empty();) {
        objects.push_back(stack.back());
        stack.pop_back();
        // Pushed in reverse, so that the first child is popped first. Children A and B, with A1
        // below A, give: this object, A, A1, B.
        stack.insert(stack.end(), objects.back()->_children.rbegin(), objects.back()->_children.rend());
    }
    return objects;
}

void SceneObject::Adopt(std::unique_ptr<Component> component, bool wantsFrames) {
    // Only ties the component in; `OnCreate` comes from `CreateComponent`, and `OnShow` from a
    // refresh after that.
    component->_object = this;
    component->_wantsFrames = wantsFrames;
    _components.push_back(std::move(component));
    MarkChanged();
}

void SceneObject::CreateComponent(Component& component) {
    RunLogged([&] { component.OnCreate(); });
    // Set afterwards, so that activating the object within `OnCreate` doesn't raise `OnShow` too
    // early.
    component._created = true;
}

void SceneObject::SetAnchors(Vec2 min, Vec2 max) {
    if (_anchorMin == min && _anchorMax == max) return;
    _anchorMin = min;
    _anchorMax = max;
    MarkChanged();
    RefreshSize();
}

void SceneObject::SetPivot(Vec2 pivot) {
    if (std::exchange(_pivot, pivot) != pivot) MarkChanged();
}

void SceneObject::SetAnchoredPosition(Vec2 position) {
    if (std::exchange(_anchoredPosition, position) != position) MarkChanged();
}

void SceneObject::SetSizeDelta(Vec2 delta) {
    _sizeDelta = delta;
    RefreshSize();
}

void SceneObject::Stretch(Edges margins) {
    SetAnchors({0, 0}, {1, 1});
    // In a parent 100 wide, margins of 10 and 20 give a delta of -30 and a width of 70. With the
    // pivot at 0.5, the position is 10 - 15 = -5, which puts the pivot at 45, midway between 10
    // and 80.
    SetSizeDelta({-margins.Left - margins.Right, -margins.Top - margins.Bottom});
    SetAnchoredPosition(Vec2{margins.Left, margins.Bottom} + _sizeDelta * _pivot);
}

void SceneObject::SetScale(Vec2 scale) {
    if (std::exchange(_scale, scale) != scale) MarkChanged();
}

void SceneObject::SetRotation(float degrees) {
    if (std::exchange(_rotation, degrees) != degrees) MarkChanged();
}

void SceneObject::SetWorldPosition(Vec2 position) {
    // If the parent's transform can't be undone, the object stays where it is.
    if (const auto local = _parent->WorldTransform().Unapply(position)) SetLocalPosition(*local);
}

Transform SceneObject::WorldTransform() const {
    return _parent ? _parent->WorldTransform() * LocalTransform() : LocalTransform();
}

bool SceneObject::ContainsWorldPoint(Vec2 point) const {
    const auto local = WorldTransform().Unapply(point);
    return local && LocalRect().Contains(*local);
}

// The part of the parent between the anchors: 0.25 to 0.75 of a width of 200 is 100. Equal anchors
// give zero, which leaves the size to `_sizeDelta`.
Vec2 SceneObject::AnchorSpan() const { return _parent ? _parent->_size * (_anchorMax - _anchorMin) : Vec2(); }

Vec2 SceneObject::AnchorPoint() const {
    if (!_parent) return {};
    return _parent->LocalRect().Min + _parent->_size * _anchorMin + AnchorSpan() * _pivot;
}

void SceneObject::RefreshSize() {
    const Vec2 size = AnchorSpan() + _sizeDelta;
    // Ends the recursion where nothing changed.
    if (std::exchange(_size, size) == size) return;
    // Children go first, so that `OnResized` sees their new sizes, and the parent hears last.
    for (SceneObject* child : _children) child->RefreshSize();
    for (const auto& component : _components) component->OnResized();
    if (_parent) _parent->RaiseChildrenChanged();
}

void SceneObject::RaiseChildrenChanged() {
    MarkChanged();
    // A plain loop over the list, so these handlers must not add components to this object.
    for (const auto& component : _components) component->OnChildrenChanged();
}

void SceneObject::MarkChanged() const {
    if (_activeInScene) Scene::MarkChanged();
}

}  // namespace narvelle
