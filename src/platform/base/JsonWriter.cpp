/*
 * Passes each call to a rapidjson writer that adds commas and colons itself, so calls must come in
 * document order, with a key before each value in an object.
 */
#include "platform/base/JsonWriter.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace narvelle {

struct JsonWriter::Output {
    // Declared before the writer, which is constructed with a reference to it.
    rapidjson::StringBuffer Buffer;
    rapidjson::Writer<rapidjson::StringBuffer> Writer{Buffer};
};

JsonWriter::JsonWriter() : _output(std::make_unique<Output>()) {}
JsonWriter::~JsonWriter() = default;

void JsonWriter::BeginObject() { _output->Writer.StartObject(); }
void JsonWriter::Key(std::string_view name) { String(name); }
void JsonWriter::EndObject() { _output->Writer.EndObject(); }
void JsonWriter::BeginArray() { _output->Writer.StartArray(); }
void JsonWriter::EndArray() { _output->Writer.EndArray(); }
void JsonWriter::Null() { _output->Writer.Null(); }
void JsonWriter::Bool(bool value) { _output->Writer.Bool(value); }
void JsonWriter::Integer(std::int64_t value) { _output->Writer.Int64(value); }

void JsonWriter::Number(double value) {
    // NaN is handled first because its comparisons are false and `clamp` would let it through.
    _output->Writer.Double(std::isnan(value) ? 0 : std::clamp(value, -DBL_MAX, DBL_MAX));
}

void JsonWriter::String(std::string_view value) {
    // The data of an empty view may be null, so a literal takes its place.
    _output->Writer.String(value.empty() ? "" : value.data(), static_cast<rapidjson::SizeType>(value.size()));
}

std::string JsonWriter::Text() const { return {_output->Buffer.GetString(), _output->Buffer.GetSize()}; }

}  // namespace narvelle
