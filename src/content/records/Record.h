#pragma once

#include "platform/base/Json.h"
#include "platform/base/RowList.h"

namespace narvelle {

/// The form of every date and time in the game database.
inline constexpr std::string_view kContentTimePattern = "yyyyMMdd HH:mm:ss";

/// Gives a record its text form: its JSON with every `Secret` left empty. `Json::ToString` gives the form to store.
template <class T>
struct JsonRecord {
    std::string ToString() const {
        JsonWriter writer;
        writer.HidesSecrets = true;
        Json::Write(writer, static_cast<const T&>(*this));
        return writer.Text();
    }
};

}  // namespace narvelle
