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
        Record record{};
        for (const std::string& layer : Service<Settings>().Layers) Json::ParseInto(layer, record);
        return record;
    }
};

}  // namespace narvelle
