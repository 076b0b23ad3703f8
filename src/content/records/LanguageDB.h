#pragma once

#include "content/records/Record.h"

namespace narvelle {

/// A language that the game is offered in.
struct LanguageDB : JsonRecord<LanguageDB> {
    std::string Code;
    std::string Name;
    std::string ResourceName;

    RowKey Identity() const { return RowKey::IgnoringCase(Code); }
};
BOOST_DESCRIBE_STRUCT(LanguageDB, (), (Code, Name, ResourceName))

}  // namespace narvelle
