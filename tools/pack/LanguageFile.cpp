/*
 * Merges the key and value lines of a language's .txt files into one map by lower-cased key, which
 * Find looks up and ToJson writes out in that key order.
 */
#include "pack/LanguageFile.h"

#include "platform/base/JsonWriter.h"
#include "platform/base/Strings.h"

namespace narvelle::pack {

LanguageFile::LanguageFile(const Path& folder, Diagnostics& diagnostics) : _folder(folder) {
    for (const Path& file : FilesUnder(folder, ".txt")) {
        for (const KeyValueLine& line : ReadKeyValues(file)) {
            // A repeated key only warns, and the text read first stays: a second text for title,
            // after one for Title, is reported and dropped.
            const auto [kept, isNew] = _texts.emplace(Strings::ToLower(line.Key), line);
            if (!isNew) diagnostics.Warn({line.Where, "'{}' already has a text at {}", line.Key, kept->second.Where});
        }
    }
}

const std::string* LanguageFile::Find(std::string_view key) const {
    const auto found = _texts.find(Strings::ToLower(key));
    return found == _texts.end() ? nullptr : &found->second.Value;
}

std::string LanguageFile::ToJson() const {
    JsonWriter json;
    json.BeginObject();
    json.Key("Items");
    json.BeginArray();
    for (const auto& [lowerKey, line] : _texts) {
        json.BeginObject();
        json.Key("Key");
        // The key goes out as its source spelled it; the lower-cased one serves only lookup and
        // order.
        json.String(line.Key);
        json.Key("Value");
        json.String(line.Value);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    return json.Text();
}

}  // namespace narvelle::pack
