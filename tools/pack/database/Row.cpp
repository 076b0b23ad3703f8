/*
 * Hands whichever alternative the variant holds to Json::Write under its own type.
 */
#include "pack/database/Row.h"

#include "platform/base/Json.h"

namespace narvelle::pack {

void WriteValue(JsonWriter& json, const Value& value) {
    std::visit([&](const auto& content) { Json::Write(json, content); }, value);
}

}  // namespace narvelle::pack
