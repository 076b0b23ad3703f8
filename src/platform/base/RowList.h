#pragma once

#include <array>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/Json.h"

namespace narvelle {

/// What tells a row from the others of its list: up to three numbers, or a text and a number.
struct RowKey {
    RowKey(int first, int second = 0, int third = 0) : Numbers{first, second, third} {}
    RowKey(std::string text, int number) : Text(std::move(text)), Numbers{number} {}
    static RowKey IgnoringCase(std::string_view text);
    bool operator==(const RowKey&) const = default;

    std::string Text;
    std::array<int, 3> Numbers;
};

/// The part of a `RowList` that does not depend on the type of its rows.
class RowListBase {
public:
    std::size_t size() const { return _rows.size(); }
    bool empty() const { return _rows.empty(); }
    void Clear();
    /// Takes the row off the list. It stays readable.
    void Remove(const void* row);
    /// Where the first row of that key stands. None when there is none.
    std::optional<std::size_t> FindPosition(const RowKey& key) const;
    /// Grows each time rows may have moved or changed all at once: rows left the list, or one was found overwritten
    /// with another key. Between two changes, rows are only added at the end.
    std::size_t Changes() const { return _changes; }

protected:
    using KeyFunction = RowKey (*)(const void* row);

    explicit RowListBase(KeyFunction keyOf);
    ~RowListBase();
    void* FindRow(const RowKey& key) const;
    /// Puts a row of that key that was taken off back at the end. Null when there is none.
    void* Revive(const RowKey& key);
    bool HasRetiredRows() const { return !_retired.empty(); }
    void* Append(std::shared_ptr<void> row);

    std::vector<void*> _rows;

private:
    struct KeyHash {
        std::size_t operator()(const RowKey& key) const;
    };
    void ForgetIndex() const;

    KeyFunction _keyOf;
    std::vector<std::shared_ptr<void>> _storage;
    std::unordered_map<RowKey, void*, KeyHash> _retired;
    /// The position of each key's first row. Covers the first `_indexed` rows and catches up at the next look-up, so a
    /// list that is only walked has none.
    mutable std::unordered_map<RowKey, std::size_t, KeyHash> _index;
    mutable std::size_t _indexed = 0;
    mutable std::size_t _changes = 0;
};

/// A list whose rows keep their addresses for as long as the list lives. When its content is replaced, a row that comes
/// back under the same key comes back at the same address. A row's key is its `Identity()`, or else its `Id`; it must
/// not change while the row is in the list.
template <class Row>
class RowList : public RowListBase {
public:
    template <class Element>
    struct Iterator {
        using iterator_category = std::forward_iterator_tag;
        using value_type = Row;
        using difference_type = std::ptrdiff_t;
        using pointer = Element*;
        using reference = Element&;

        Element& operator*() const { return *operator->(); }
        Element* operator->() const { return static_cast<Element*>((*Rows)[Position]); }
        Iterator& operator++() {
            ++Position;
            return *this;
        }
        Iterator operator++(int) { return {Rows, Position++}; }
        bool operator==(const Iterator&) const = default;

        // A position, so that rows may be added during a walk.
        const std::vector<void*>* Rows = nullptr;
        std::size_t Position = 0;
    };
    using value_type = Row;

    RowList() : RowListBase(&KeyOf) {}
    RowList(std::initializer_list<Row> rows) : RowList() { Assign(rows); }
    RowList(const RowList& other) : RowList() { Assign(other); }
    RowList& operator=(const RowList& other) {
        if (this != &other) Assign(other);
        return *this;
    }

    Iterator<Row> begin() { return {&_rows, 0}; }
    Iterator<Row> end() { return {&_rows, size()}; }
    Iterator<const Row> begin() const { return {&_rows, 0}; }
    Iterator<const Row> end() const { return {&_rows, size()}; }
    Row& operator[](std::size_t index) { return *static_cast<Row*>(_rows.at(index)); }
    const Row& operator[](std::size_t index) const { return *static_cast<const Row*>(_rows.at(index)); }

    /// The first row of that key, or null.
    Row* Find(const RowKey& key) { return static_cast<Row*>(FindRow(key)); }
    const Row* Find(const RowKey& key) const { return static_cast<const Row*>(FindRow(key)); }

    template <class Predicate>
    Row* FindIf(Predicate matches) {
        for (Row& row : *this) {
            if (matches(row)) return &row;
        }
        return nullptr;
    }

    /// The first row with the key of `fresh`, which is appended when there is none.
    Row* FindOrAdd(Row fresh) {
        Row* match = Find(KeyOf(&fresh));
        return match ? match : Add(std::move(fresh));
    }

    Row* Add(Row row) {
        if (void* revived = HasRetiredRows() ? Revive(KeyOf(&row)) : nullptr) {
            return &(*static_cast<Row*>(revived) = std::move(row));
        }
        return static_cast<Row*>(Append(std::make_shared<Row>(std::move(row))));
    }

    template <class Rows>
    void Assign(const Rows& rows) {
        Clear();
        for (const Row& row : rows) Add(row);
    }

    void ReadJson(JsonValue json) {
        std::vector<Row> rows;
        Json::Read(json, rows);
        Clear();
        for (Row& row : rows) Add(std::move(row));
    }

private:
    static RowKey KeyOf(const void* address) {
        const Row& row = *static_cast<const Row*>(address);
        if constexpr (requires { row.Identity(); }) {
            return row.Identity();
        } else {
            return row.Id;
        }
    }
};

}  // namespace narvelle
