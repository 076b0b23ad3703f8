/*
 * Gives handlers checked access to the fields of a request's JSON body, and a short way to query a
 * single value. A field that fails a check throws a Malformed refusal that names it, so the
 * handler stops at that point. Numbers are checked as numbers but handed on as text, the form in
 * which query parameters are passed.
 */
#include "server/Exchange.h"

namespace narvelle::server {
namespace {

// In bytes, so fewer characters fit when some take several bytes in UTF-8.
constexpr std::size_t kMaxTextSize = 256;

void Require(bool holds, std::string_view field, std::string_view fault) {
    if (!holds) throw Refusal(ResponseCode::Malformed, Format("{} {}", field, fault));
}

std::string ReadText(JsonValue value, std::string_view field) {
    Require(value.IsString(), field, "is no text");
    std::string text = value.AsString();
    Require(text.size() <= kMaxTextSize, field, "is too long");
    Require(text.find('\0') == std::string::npos, field, "holds a null character");
    return text;
}

}  // namespace

JsonValue Exchange::Field(std::string_view field) const {
    // A request without a body is treated as one that lacks the field.
    const auto value = _body ? _body->Find(field) : std::nullopt;
    Require(value.has_value(), field, "is missing");
    return *value;
}

std::string Exchange::Text(std::string_view field) const {
    std::string text = ReadText(Field(field), field);
    Require(!text.empty(), field, "is empty");
    return text;
}

std::string Exchange::OptionalText(std::string_view field) const {
    const auto value = _body ? _body->Find(field) : std::nullopt;
    // No body, no field and a JSON null all read as empty, but a value of another type is still
    // refused.
    return value && !value->IsNull() ? ReadText(*value, field) : "";
}

std::vector<std::string> Exchange::Texts(std::string_view field) const {
    const JsonValue list = Field(field);
    std::vector<std::string> texts;
    // Unlike in Text, an element may be empty here.
    for (std::size_t i = 0; i < list.ElementCount(); ++i) texts.push_back(ReadText(list.Element(i), field));
    return texts;
}

std::string Exchange::Count(std::string_view field) const {
    const std::int64_t count = Field(field).AsInteger();
    // Keeps the value within an int: with 32 bits, 2147483647 passes and 2147483648 is refused.
    Require(count >= 0 && std::in_range<int>(count), field, "is out of range");
    return ToText(count);
}

std::string Exchange::Number(std::string_view field, double max) const {
    const double number = Field(field).AsNumber();
    Require(number >= 0 && number <= max, field, "is out of range");
    return ToText(number);
}

std::optional<std::string> Exchange::Value(std::string_view sql, std::initializer_list<std::string_view> parameters) {
    const auto rows = Db.Run(sql, parameters);
    // No value means that there was no row.
    return rows.empty() ? std::nullopt : std::optional(rows[0][0]);
}

}  // namespace narvelle::server
