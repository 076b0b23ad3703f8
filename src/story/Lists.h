#pragma once

#include <algorithm>
#include <vector>

// Small operations on lists of runtime objects.
namespace narvelle {

template <class T, class Test>
int CountIf(const std::vector<T*>& list, Test test) {
    return static_cast<int>(std::ranges::count_if(list, test));
}

/// A scan, for short lists. Null when there is none.
template <class T>
T* FindByID(const std::vector<T*>& list, int id) {
    const auto found = std::ranges::find(list, id, &T::ID);
    return found != list.end() ? *found : nullptr;
}

/// What stands that many places after the item; null beyond the ends, or when the item is not in the list.
template <class T>
T* Neighbour(const std::vector<T*>& list, const T* item, int offset) {
    const auto found = std::ranges::find(list, item);
    const auto position = found - list.begin() + offset;
    return found != list.end() && position >= 0 && position < std::ssize(list) ? list[position] : nullptr;
}

template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
    if (std::ranges::find(list, item) == list.end()) list.push_back(item);
}

}  // namespace narvelle
