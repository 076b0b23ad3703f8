/*
 * Keeps each sheet as a vector of plain rows in a common template, which finds a row by position
 * or by its id field and can be walked with an enumerator. A concrete sheet passes its rows to the
 * protected constructor and adds accessors for fixed positions. Nothing here changes the rows
 * after construction, so the row pointers handed out stay good while the sheet lives.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/base/DateTime.h"
#include "platform/base/Random.h"

/// Three small tables that were generated from spreadsheets at an early stage. Play does not depend on them.
namespace narvelle::DataTypes {

/// What the sheets have in common. `IdColumn` is the field by which a row is looked up.
template <class Row, std::string Row::*IdColumn>
class Sheet {
public:
    // Starts before the first row, so `MoveNext` must come before `Current`. It holds a plain
    // pointer, and the sheet must outlive it.
    class SheetEnumerator {
    public:
        explicit SheetEnumerator(const Sheet* sheet) : t(sheet) {}

        // With three rows the index goes from -1 to 0, 1 and 2, and then stays at 2 while the
        // result is false. The second test always holds; it is there to advance the index.
        bool MoveNext() { return idx < t->Length() - 1 && ++idx >= 0; }
        const Row* Current() const { return t->Item(idx); }
        void Reset() { idx = -1; }

    private:
        int idx = -1;
        const Sheet* t;
    };

    const DateTime updated{2017, 12, 4, 13, 29, 12};
    const std::vector<std::string> labels;

    // Signed on purpose of the comparison in `MoveNext`: for an empty sheet, an unsigned 0 - 1
    // would wrap round to a huge number and let the index advance.
    int Length() const { return static_cast<int>(_rows.size()); }
    // Throws `std::out_of_range` for a position outside the sheet; -1 becomes a huge index and is
    // refused too.
    const Row* Item(int index) const { return &_rows.at(index); }
    /// Null when no row has exactly this id.
    const Row* Item(std::string_view id) const {
        // A linear search that respects case; of several rows with the same id the first wins.
        for (const Row& row : _rows) {
            if (row.*IdColumn == id) return &row;
        }
        return nullptr;
    }
    bool ContainsKey(std::string_view key) const { return Item(key) != nullptr; }
    const std::vector<Row>& ToArray() const { return _rows; }
    // The `narvelle::` is needed because this method's own name hides the class.
    const Row* Random() const { return Item(narvelle::Random::Range(0, Length())); }
    SheetEnumerator GetEnumerator() const { return SheetEnumerator(this); }

protected:
    Sheet(std::vector<std::string> columns, std::vector<Row> rows)
        : labels(std::move(columns)), _rows(std::move(rows)) {}

private:
    std::vector<Row> _rows;
};

struct Assets {
    std::string id;
    std::string _value;
};

struct SheetAssets : Sheet<Assets, &Assets::id> {
    SheetAssets();
    const Assets* uRL() const { return Item(0); }
};

struct Chapters {
    std::string iD;
    std::string name;
    int unlockTime = 0;
};

struct SheetChapters : Sheet<Chapters, &Chapters::iD> {
    SheetChapters();
    const Chapters* s01e01c01() const { return Item(0); }
};

struct LocalizationMainMenu {
    std::string id;
    std::string eng;
};

struct SheetLocalizationMainMenu : Sheet<LocalizationMainMenu, &LocalizationMainMenu::id> {
    SheetLocalizationMainMenu();
    const LocalizationMainMenu* buttonMainMenu_0() const { return Item(0); }
    const LocalizationMainMenu* buttonMainMenu_1() const { return Item(1); }
    const LocalizationMainMenu* buttonMainMenu_2() const { return Item(2); }
    const LocalizationMainMenu* buttonMainMenu_3() const { return Item(3); }
    const LocalizationMainMenu* buttonMainMenu_4() const { return Item(4); }
    const LocalizationMainMenu* buttonMainMenu_5() const { return Item(5); }
    const LocalizationMainMenu* buttonMainMenu_6() const { return Item(6); }
    const LocalizationMainMenu* buttonMainMenu_7() const { return Item(7); }
    const LocalizationMainMenu* buttonMainMenu_8() const { return Item(8); }
    const LocalizationMainMenu* buttonMainMenu_9() const { return Item(9); }
};

struct Data {
    static const SheetAssets assets;
    static const SheetChapters chapters;
    static const SheetLocalizationMainMenu localizationMainMenu;
};

}  // namespace narvelle::DataTypes
