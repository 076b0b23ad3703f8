/*
 * Builds the table list at compile-time types' expense, with no record ever filled in:
 * Boost.Describe lists the public members of GameDB, and each member becomes one TableSchema.
 * DescribeTable then walks the record's own members in the same way, and the Describe overloads
 * turn each C++ type into a FieldKind.
 */
#include "pack/database/Schema.h"

#include "content/records/GameDB.h"

namespace narvelle::pack {
namespace {

/// Calls `visit(name, std::type_identity<Field>)` for each described field.
template <class Record, class Visitor>
void ForEachField(Visitor visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<Record, mod_public>>([&](auto member) {
        using Field = std::remove_cvref_t<decltype(std::declval<Record>().*member.pointer)>;
        visit(member.name, std::type_identity<Field>());
    });
}

// Overload choice is the mapping, so a record field of a type without a Describe overload fails to
// compile.
FieldSchema Describe(std::string_view name, std::type_identity<bool>) { return {name, FieldKind::Bool}; }
FieldSchema Describe(std::string_view name, std::type_identity<int>) { return {name, FieldKind::Int}; }
FieldSchema Describe(std::string_view name, std::type_identity<std::int64_t>) { return {name, FieldKind::Long}; }
FieldSchema Describe(std::string_view name, std::type_identity<double>) { return {name, FieldKind::Number}; }
FieldSchema Describe(std::string_view name, std::type_identity<std::string>) { return {name, FieldKind::Text}; }

template <DescribedEnum E>
FieldSchema Describe(std::string_view name, std::type_identity<E>) {
    FieldSchema field{name, FieldKind::Enumeration};
    for (const auto& member : Enumerators<E>()) {
        field.Enumerators.emplace_back(member.Name, static_cast<std::int64_t>(member.Value));
    }
    return field;
}

template <class Record>
TableSchema DescribeTable(std::string_view name, std::type_identity<Record>, bool isSingle = true) {
    TableSchema table{name, isSingle};
    ForEachField<Record>([&](std::string_view field, auto type) { table.Fields.push_back(Describe(field, type)); });
    return table;
}

// This overload is more specialised than the one above, so a RowList member lands here and is
// described by its row type, with IsSingle false. A plain record member keeps the default, true.
template <class Record>
TableSchema DescribeTable(std::string_view name, std::type_identity<RowList<Record>>) {
    return DescribeTable(name, std::type_identity<Record>(), false);
}

}  // namespace

const std::vector<TableSchema>& Schema() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<TableSchema> kTables = [] {
        std::vector<TableSchema> tables;
        ForEachField<GameDB>([&](std::string_view name, auto type) { tables.push_back(DescribeTable(name, type)); });
        return tables;
    }();
    return kTables;
}

}  // namespace narvelle::pack
