#pragma once

#include <unordered_map>
#include <vector>

#include "platform/base/Context.h"
#include "platform/base/RowList.h"

namespace narvelle {

/// The rows that form one template of a table of the game database, in their order; none for an id of 0 or less.
/// Every choice of every chapter asks, so the table is grouped once.
template <class Row>
const std::vector<const Row*>& TemplateRows(const RowList<Row>& table, int id) {
    struct Index {
        const RowList<Row>* Table = nullptr;
        std::size_t RowCount = 0;
        std::unordered_map<int, std::vector<const Row*>> Templates;
    };
    Index& index = Service<Index>();
    if (index.Table != &table || index.RowCount != table.size()) {
        index = {&table, table.size(), {}};
        for (const Row& row : table) {
            if (row.Id > 0) index.Templates[row.Id].push_back(&row);
        }
    }
    return index.Templates[id];
}

}  // namespace narvelle
