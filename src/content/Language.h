#pragma once

#include <memory>

#include "content/records/LanguageDB.h"
#include "core/JsonUtil.h"
#include "core/collections/IndexedList.h"

namespace narvelle {

using LanguageItem = KeyVal<std::string, std::string>;

/// A language file.
struct LanguageData : JsonRecord<LanguageData> {
    std::vector<LanguageItem> Items;
};
BOOST_DESCRIBE_STRUCT(LanguageData, (), (Items))

/// A language of the game database with its texts.
class Language {
public:
    explicit Language(const LanguageDB* db) : _db(db) {}

    const std::string& Code() const { return _db->Code; }
    const std::string& Name() const { return _db->Name; }
    const std::string& ResourceName() const { return _db->ResourceName; }

    /// Null until the file has been loaded.
    const LanguageData* Data() const { return _data.get(); }
    void SetData(std::unique_ptr<LanguageData> data);
    /// The first item with that key, ignoring case; null when there is none.
    const LanguageItem* Find(std::string_view key) const;

    std::string ToString() const { return Format("LanguageDB : {}\nData : {}", _db, _data); }

private:
    const LanguageDB* _db;
    std::unique_ptr<LanguageData> _data;
    IdIndex<const LanguageItem, std::string> _byLowerCaseKey;
};

}  // namespace narvelle
