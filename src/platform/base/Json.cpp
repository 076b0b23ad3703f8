/*
 * Walks a record's field table to read or write it through untyped pointers, so this code exists
 * once for all record types. Errors gain one path step at each level they pass on the way out.
 */
#include "platform/base/Json.h"

namespace narvelle::Json {

void ReadFields(JsonValue json, std::span<const Field> fields, void* record) {
    // Keys mostly come in the fields' order, so each search begins behind the last match.
    std::size_t next = 0;
    for (std::size_t member = 0, count = json.MemberCount(); member < count; ++member) {
        const std::string_view name = json.MemberName(member);
        for (std::size_t tried = 0; tried < fields.size(); ++tried) {
            const Field& field = fields[next];
            // Wraps around, so each key tries every field at most once, whatever the order.
            if (++next == fields.size()) next = 0;
            if (field.Name != name) continue;
            try {
                field.Read(json.Member(member), record);
            } catch (const JsonError& error) {
                RethrowWithin(name, error);
            }
            break;
        }
    }
}

void WriteFields(JsonWriter& writer, std::span<const Field> fields, const void* record) {
    writer.BeginObject();
    for (const Field& field : fields) {
        writer.Key(field.Name);
        field.Write(writer, record);
    }
    writer.EndObject();
}

void RethrowWithin(std::string_view step, const JsonError& error) {
    const std::string_view rest = error.what();
    // An index follows its key directly: "items" before "[2]: name: bad" gives "items[2]: name:
    // bad".
    throw JsonError(Format("{}{}{}", step, rest.starts_with('[') ? "" : ": ", rest));
}

}  // namespace narvelle::Json
