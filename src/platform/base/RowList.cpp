/*
 * Keeps rows at stable addresses while the list's content changes. `_storage` owns the rows until
 * the list dies, `_rows` holds the visible order, and `_retired` holds rows taken off until their
 * key returns. The index is built by look-ups and dropped when positions may have shifted.
 */
#include "platform/base/RowList.h"

#include "platform/base/Strings.h"

namespace narvelle {

RowKey RowKey::IgnoringCase(std::string_view text) { return {Strings::ToLower(text), 0}; }

std::size_t RowListBase::KeyHash::operator()(const RowKey& key) const {
    std::size_t hash = key.Text.empty() ? 0 : std::hash<std::string>()(key.Text);
    // The order of the numbers counts: after two of them, {1, 2} gives 1000005 and {2, 1} gives
    // 2000007.
    for (const int number : key.Numbers) hash = hash * 1000003 + static_cast<std::size_t>(number);
    return hash;
}

RowListBase::RowListBase(KeyFunction keyOf) : _keyOf(keyOf) {}

RowListBase::~RowListBase() = default;

void RowListBase::Clear() {
    for (void* row : _rows) _retired.emplace(_keyOf(row), row);
    _rows.clear();
    ForgetIndex();
}

void RowListBase::Remove(const void* row) {
    if (std::erase(_rows, row) == 0) return;
    _retired.emplace(_keyOf(row), const_cast<void*>(row));
    ForgetIndex();
}

std::optional<std::size_t> RowListBase::FindPosition(const RowKey& key) const {
    // `emplace` keeps the first position of a repeated key: keys 7, 9, 7 index 7 at 0.
    for (; _indexed < _rows.size(); ++_indexed) _index.emplace(_keyOf(_rows[_indexed]), _indexed);
    const auto match = _index.find(key);
    if (match == _index.end()) return std::nullopt;
    if (_keyOf(_rows[match->second]) == key) return match->second;

    // A server reply was copied over the row, key and all.
    ForgetIndex();
    // The index is now rebuilt from the current keys, so this recurses only once.
    return FindPosition(key);
}

void* RowListBase::FindRow(const RowKey& key) const {
    const std::optional<std::size_t> position = FindPosition(key);
    return position ? _rows[*position] : nullptr;
}

void* RowListBase::Revive(const RowKey& key) {
    const auto retired = _retired.extract(key);
    return retired ? _rows.emplace_back(retired.mapped()) : nullptr;
}

void* RowListBase::Append(std::shared_ptr<void> row) {
    return _rows.emplace_back(_storage.emplace_back(std::move(row)).get());
}

void RowListBase::ForgetIndex() const {
    _index.clear();
    _indexed = 0;
    ++_changes;
}

}  // namespace narvelle
