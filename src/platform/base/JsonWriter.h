#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace narvelle {

/// Writes compact JSON piece by piece.
class JsonWriter {
public:
    JsonWriter();
    ~JsonWriter();

    void BeginObject();
    void Key(std::string_view name);
    void EndObject();
    void BeginArray();
    void EndArray();
    void Null();
    void Bool(bool value);
    void Integer(std::int64_t value);
    /// JSON has no infinity and no NaN: they are written as the largest number and as 0.
    void Number(double value);
    void String(std::string_view value);

    std::string Text() const;

    /// Set for a text that goes to the log: a `Secret` then writes itself empty.
    bool HidesSecrets = false;

private:
    struct Output;
    std::unique_ptr<Output> _output;
};

}  // namespace narvelle
