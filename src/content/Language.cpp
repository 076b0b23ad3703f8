/*
 * Holds a language's texts and finds them by key through a lower-case index.
 */
#include "content/Language.h"

#include "platform/reflect/Reflect.h"

namespace narvelle {

void Language::SetData(std::unique_ptr<LanguageData> data) {
    // The index points into the old items, so it is emptied before they are freed.
    _byLowerCaseKey.Clear();
    _data = std::move(data);
    if (!_data) return;
    for (const LanguageItem& item : _data->Items) _byLowerCaseKey.Add(Strings::ToLower(item.Key), &item);
}

const LanguageItem* Language::Find(std::string_view key) const { return _byLowerCaseKey.Find(Strings::ToLower(key)); }

REFLECT(Language) { PROPERTIES(Code, Name, ResourceName); }

}  // namespace narvelle
