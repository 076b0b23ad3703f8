/*
 * Loads the game's tables from JSON files, checks them against the schema and writes them out as
 * one JSON object. The constructor passes each file through ReadTable, ReadRow and ReadValue,
 * which turn enumeration names into numbers and source dates into full ones, and appends the rows
 * to the map that the lookups and ToJson use. Low-level JSON errors are caught on the way up and
 * thrown again as SourceErrors that name the file, row or field. Rows added later through Append
 * skip these checks.
 */
#include "pack/database/Database.h"

#include <algorithm>

#include "pack/SourceError.h"
#include "pack/SourceFiles.h"
#include "pack/database/Schema.h"
#include "pack/database/SourceDate.h"
#include "platform/base/JsonValue.h"

namespace narvelle::pack {
namespace {

// The result points into the list, so the list must outlive it. Null means that there is no such
// name.
template <class T>
const T* Named(const std::vector<T>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &T::Name);
    return found == list.end() ? nullptr : &*found;
}

std::optional<std::int64_t> ValueOf(const FieldSchema& field, std::string_view name) {
    for (const auto& [enumerator, value] : field.Enumerators) {
        if (enumerator == name) return value;
    }
    return std::nullopt;
}

/// Stricter than the game's reader, which would take "12" for 12: in a source that is a slip.
Value ReadValue(JsonValue json, const FieldSchema& field) {
    const auto expect = [](bool holds, const std::string& what) {
        if (!holds) throw JsonError("expected " + what);
    };
    switch (field.Kind) {
        case FieldKind::Bool: expect(json.IsBool(), "true or false"); return json.AsBool();
        case FieldKind::Int:
            // A number beyond the 32-bit range is refused here rather than cut short later:
            // 2147483647 passes and 2147483648 does not.
            expect(json.IsNumber() && std::in_range<int>(json.AsInteger()), "a whole number of 32 bits");
            return json.AsInteger();
        case FieldKind::Long: expect(json.IsNumber(), "a whole number"); return json.AsInteger();
        case FieldKind::Number: expect(json.IsNumber(), "a number"); return json.AsNumber();
        case FieldKind::Text: expect(json.IsString(), "a text"); return json.AsString();
        case FieldKind::Enumeration: break;
    }
    // A number is refused even if it is the value of an enumerator, because sources have to use
    // the name. The row keeps the number, and so ToJson writes that.
    const auto value = json.IsString() ? ValueOf(field, json.AsString()) : std::nullopt;
    std::string names = "one of";
    for (const auto& [name, number] : field.Enumerators) names += Format(" \"{}\"", name);
    expect(value.has_value(), names);
    return *value;
}

// Replaces the dates of a row by their resolved form, so that nothing relative to today is left in
// the database. A table that has only one of the two fields, or neither, is fine.
void ResolveDates(Row& row, const TableSchema& table, DateTime today) {
    std::optional<DateTime> start;
    for (const char* field : {"StartTime", "EndTime"}) {
        if (!Named(table.Fields, field)) continue;
        const auto date = ParseSourceDate(row.Text(field), today);
        if (!date) {
            throw SourceError(row.Where, "{}: '{}' is not a date like \"today+3 18:00\" or \"20300131 18:00:00\"",
                              field, row.Text(field));
        }
        // `start` is still empty in the first round, so only EndTime can fail here, and only if
        // the table has a StartTime too. An end equal to the start passes.
        if (start && date < start) throw SourceError(row.Where, "it ends before it starts");
        start = date;
        row.Fields[field] = date->ToString(kDatePattern);
    }
}

Row ReadRow(JsonValue json, const TableSchema& table, const std::string& where, DateTime today) {
    if (!json.IsObject()) throw SourceError(where, "expected an object");
    Row row{where};
    for (std::size_t i = 0; i < json.MemberCount(); ++i) {
        const std::string_view name = json.MemberName(i);
        const FieldSchema* field = Named(table.Fields, name);
        if (!field) throw SourceError(where, "unknown field '{}'", name);
        try {
            // emplace leaves an existing entry alone and reports false, which is how a field given
            // twice is noticed. The JsonError is caught just below, where the field's name is
            // added to it.
            if (!row.Fields.emplace(name, ReadValue(json.Member(i), *field)).second) throw JsonError("given twice");
        } catch (const JsonError& error) {
            throw SourceError(where, "{}: {}", name, error.what());
        }
    }
    // Has to wait until all members are read, since the two dates are compared and may come in any
    // order.
    ResolveDates(row, table, today);
    return row;
}

/// Names the line and column of a syntax error.
JsonDocument ReadDocument(const Path& file) {
    // Kept outside the try block because the handler needs the text to turn the error's offset
    // into a line and column.
    const std::string text = ReadText(file);
    try {
        return JsonDocument(text);
    } catch (const JsonSyntaxError& error) {
        throw SourceError(AtColumn(file, text, error.Offset), "{}", error.Problem);
    }
}

// Reads the file as the table that it is named after. The try block spans the whole function.
// Errors in fields have already left ReadRow as SourceErrors, which pass through untouched, so a
// JsonError that arrives here gets the file's name alone.
std::vector<Row> ReadTable(const Path& file, DateTime today) try {
    const TableSchema* table = Named(Schema(), file.stem().string());
    if (!table) throw SourceError(file.string(), "the game has no such table");
    if (table->Name == "ChapterChoices") throw SourceError(file.string(), "this table is made from the scripts");

    const JsonDocument document = ReadDocument(file);
    const JsonValue root = document.Root();
    // A single table is one bare object rather than an array, and is kept as a list of one row.
    if (table->IsSingle) return {ReadRow(root, *table, file.string(), today)};

    std::vector<Row> rows;
    for (std::size_t i = 0; i < root.ElementCount(); ++i) {
        rows.push_back(ReadRow(root.Element(i), *table, Format("{}: row {}", file, i + 1), today));
    }
    return rows;
} catch (const JsonError& error) {
    throw SourceError(file.string(), "{}", error.what());
}

void WriteRow(JsonWriter& json, const Row& row, const TableSchema& table) {
    json.BeginObject();
    // Goes by the schema's order, not the source's, so that reordering fields in a source file
    // doesn't change the output. Fields that the row lacks are left out.
    for (const FieldSchema& field : table.Fields) {
        const auto found = row.Fields.find(field.Name);
        if (found == row.Fields.end()) continue;
        json.Key(field.Name);
        WriteValue(json, found->second);
    }
    json.EndObject();
}

}  // namespace

Database::Database(const Path& folder, DateTime today) {
    for (const Path& file : FilesUnder(folder, ".json")) {
        // Files of the same name in different sub-folders add to the same table, in the sorted
        // order of their paths.
        for (Row& row : ReadTable(file, today)) Append(file.stem(), std::move(row));
    }
    if (_tables.empty()) throw SourceError(folder.string(), "no tables here");
}

const std::vector<Row>& Database::Rows(std::string_view table) const {
    // Shared by all tables without rows, so that callers can loop over the result without asking
    // whether the table exists.
    static const std::vector<Row> kNone;
    const auto found = _tables.find(table);
    return found == _tables.end() ? kNone : found->second;
}

const Row* Database::Find(std::string_view table, std::int64_t id) const {
    for (const Row& row : Rows(table)) {
        if (row.Integer("Id") == id) return &row;
    }
    return nullptr;
}

const Row* Database::Find(std::string_view table, std::string_view field, std::string_view text) const {
    for (const Row& row : Rows(table)) {
        if (row.Text(field) == text) return &row;
    }
    return nullptr;
}

// Growing the list may move its rows, so pointers from Find into this table must not be kept
// across a call.
void Database::Append(const std::string& table, Row row) { _tables[table].push_back(std::move(row)); }

std::optional<std::int64_t> Database::EnumeratorValue(std::string_view table, std::string_view field,
                                                      std::string_view name) {
    // The table and the field must exist in the schema, as both lookups are dereferenced
    // unchecked. Only an unknown enumerator name gives an empty result.
    return ValueOf(*Named(Named(Schema(), table)->Fields, field), name);
}

std::string Database::ToJson() const {
    JsonWriter json;
    json.BeginObject();
    // Walks the schema instead of the stored tables, so a table without rows still appears, as []
    // or, for a single one, as {}.
    for (const TableSchema& table : Schema()) {
        const std::vector<Row>& rows = Rows(table.Name);
        json.Key(table.Name);
        if (table.IsSingle) {
            WriteRow(json, rows.empty() ? Row{} : rows.front(), table);
            continue;
        }
        json.BeginArray();
        for (const Row& row : rows) WriteRow(json, row, table);
        json.EndArray();
    }
    json.EndObject();
    return json.Text();
}

}  // namespace narvelle::pack
