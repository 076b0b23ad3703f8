#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

namespace narvelle {

/// Finds objects by id without a scan. Of several with one id it keeps the first. It does not own them.
template <class T, class Key = int>
class IdIndex {
public:
    void Add(const Key& id, T* item) { _items.emplace(id, item); }
    /// Null when there is none.
    T* Find(const Key& id) const {
        const auto found = _items.find(id);
        return found == _items.end() ? nullptr : found->second;
    }
    void Clear() { _items.clear(); }

private:
    std::unordered_map<Key, T*> _items;
};

/// A manager's runtime objects: it owns them, keeps their order and finds the first with an id.
template <class T, class Key = int>
class IndexedList {
public:
    /// Appends a T made from the arguments.
    template <class... Args>
    T* Emplace(const Key& id, Args&&... args) {
        return Add(id, std::make_unique<T>(std::forward<Args>(args)...));
    }
    T* Add(const Key& id, std::unique_ptr<T> item) {
        T* added = _owned.emplace_back(std::move(item)).get();
        _all.push_back(added);
        _index.Add(id, added);
        return added;
    }
    void Clear() { *this = {}; }

    /// Null when there is none.
    T* Find(const Key& id) const { return _index.Find(id); }
    const std::vector<T*>& All() const { return _all; }
    auto begin() const { return _all.begin(); }
    auto end() const { return _all.end(); }

private:
    std::vector<std::unique_ptr<T>> _owned;
    std::vector<T*> _all;
    IdIndex<T, Key> _index;
};

}  // namespace narvelle
