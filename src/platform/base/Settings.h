#pragma once

#include <string>
#include <vector>

#include "platform/base/Context.h"
#include "platform/base/Json.h"

namespace narvelle {

/// The run's settings: the built-in configuration with the user's file over it. Each reader describes the keys that it
/// knows as a record of its own.
struct Settings {
    /// JSON objects; a later one's keys replace an earlier one's.
    std::vector<std::string> Layers;

    template <class Record>
    static Record Read() {
        static_cast<void>(kKnown<Record>);
        Record record{};
        for (const std::string& layer : Service<Settings>().Layers) Json::ParseInto(layer, record);
        return record;
    }

    /// Reads every record that the program reads anywhere, and throws the `JsonError` of the first that a value of the
    /// wrong kind spoils. Most readers come late, in the middle of play, where a mistake could only be logged.
    static void ReadAll() {
        for (const auto read : Readers()) read();
    }

private:
    static std::vector<void (*)()>& Readers() {
        static std::vector<void (*)()> readers;
        return readers;
    }

    /// Each record is listed before the program begins, as soon as any code reads it.
    template <class Record>
    static inline const bool kKnown = (Readers().push_back([] { Read<Record>(); }), true);
};

}  // namespace narvelle
