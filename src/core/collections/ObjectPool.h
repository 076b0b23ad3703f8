#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/Format.h"
#include "platform/scene/Template.h"

namespace narvelle {

/// Reusable copies of one template under one parent; T is the component on a copy's root. An inactive copy is free.
template <class T>
class ObjectPool {
public:
    void Init(std::string objectName, TemplatePtr original, ObjectArg parent, int initialCount = 0) {
        _list.clear();
        _objectName = std::move(objectName);
        _original = std::move(original);
        _parent = parent.Get();
        for (int i = 0; i < initialCount; ++i) AddNewObject();
    }

    /// Adds an inactive copy. Null when the template has no T.
    T* AddNewObject() {
        SceneObject* copy = _original->Instantiate(_parent, [this](SceneObject* object) {
            object->SetName(Format("{} {}", _objectName, _list.size()));
            object->SetActive(false);
        });
        T* item = copy->GetComponent<T>();
        if (item) _list.push_back(item);
        return item;
    }

    /// The index of the first free item, or -1.
    int GetAvailableObject() const {
        const auto free = std::ranges::find_if(_list, [](T* item) { return item && !item->ActiveSelf(); });
        return free == _list.end() ? -1 : static_cast<int>(free - _list.begin());
    }

    /// The first free item or else a new one. It stays free until the caller activates it.
    T* GetNewObject() {
        const int index = GetAvailableObject();
        return index < 0 ? AddNewObject() : _list[index].Get();
    }

    /// Shows one item for each value, in order, and no others. `fill(item, value)` runs once the item is active.
    template <class Values, class Fill>
    void Refill(Values&& values, Fill fill) {
        KillAll();
        for (auto&& value : values) {
            T* item = GetNewObject();
            if (!item) return;
            item->SetActive(true);
            fill(item, value);
        }
    }

    void KillAll() {
        Iterate([](T* item) { item->SetActive(false); }, true);
    }

    void DestroyAll() {
        for (; !_list.empty(); _list.pop_back()) {
            if (T* item = _list.back()) item->Object()->Destroy();
        }
    }

    int CountActiveObject() const {
        return static_cast<int>(std::ranges::count_if(_list, [](T* item) { return item && item->ActiveSelf(); }));
    }

    /// Passes over items that were destroyed elsewhere.
    template <class Function>
    void Iterate(Function action, bool activeOnly) const {
        for (std::size_t i = 0; i < _list.size(); ++i) {
            if (T* item = _list[i]; item && (!activeOnly || item->ActiveSelf())) action(item);
        }
    }

    /// In the order of creation; a destroyed item reads as null.
    const std::vector<Handle<T>>& GetList() const { return _list; }
    std::vector<T*> ToArray() const { return {_list.begin(), _list.end()}; }

private:
    std::vector<Handle<T>> _list;
    std::string _objectName;
    TemplatePtr _original;
    Handle<SceneObject> _parent;
};

}  // namespace narvelle
