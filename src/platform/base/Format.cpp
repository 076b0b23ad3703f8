/*
 * Turns numbers and type names into text, fills patterns and parses text back into values.
 * `FormatTexts` receives its arguments already as text, so a number format such as "n0" makes
 * `ApplyNumberFormat` parse the text again before it formats the number. The parsers report bad
 * input as an empty optional, and the pattern code then leaves the text or the brace as it was.
 */
#include "platform/base/Format.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>

#include "platform/base/Strings.h"

namespace narvelle {
namespace {

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = Strings::Trim(text);
    // `from_chars` takes no leading plus, so it is dropped here. "+-5" keeps its plus and is
    // therefore refused instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the text: "12px" and an empty text give nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class T>
T Saturate(double value) {
    using Limits = std::numeric_limits<T>;
    // NaN fails both comparisons below and would reach a cast that is undefined for it.
    if (std::isnan(value)) return 0;
    // The largest 64-bit integer becomes 2^63 as a double, one too many for the cast, so equality
    // has to saturate too.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<T>(value);
}

std::string ApplyNumberFormat(const std::string& text, std::string_view format) {
    constexpr int kMaxDigits = 15;
    const auto number = ParseNumber(text);
    const auto digits = format.empty() ? std::nullopt : Parse<int>(format.substr(1));
    // A format without digits, such as "n", also ends here, because an empty text does not parse
    // as an `int`.
    if (!number || !digits || *digits < 0 || *digits > kMaxDigits) return text;
    switch (std::tolower(static_cast<unsigned char>(format[0]))) {
        case 'n': return FormatN(*number, *digits);
        case 'f': return FormatF(*number, *digits);
        case 'd': return FormatD(ToInt64(*number), *digits);
        default: return text;
    }
}

}  // namespace

std::string FormatF(double value, int decimals) {
    // Rounding first is what sends halves away from zero: 2.5 without decimals gives "3", where
    // `fmt` alone would give "2".
    const double scale = std::pow(10.0, decimals);
    // Adding 0 turns a negative zero into a plain one.
    return fmt::format("{:.{}f}", std::round(value * scale) / scale + 0.0, decimals);
}

std::string FormatN(double value, int decimals) {
    std::string text = FormatF(value, decimals);
    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Works leftwards from the decimal point, or from the end when there is none: "1234568"
    // becomes "1234,568" and then "1,234,568". Counting from the first digit keeps "-123" from
    // becoming "-,123".
    for (std::size_t end = std::min(text.find('.'), text.size()); end > firstDigit + 3; end -= 3) {
        text.insert(end - 3, 1, ',');
    }
    return text;
}

// The width includes the minus sign, so a negative value gets one more place: -7 with two digits
// is "-07".
std::string FormatD(std::int64_t value, int digits) { return fmt::format("{:0{}}", value, digits + (value < 0)); }

std::string FormatShortest(double value) { return fmt::format("{}", value); }

std::string FormatShortest(float value) { return fmt::format("{}", value); }

// Follows the current floating-point rounding mode, which by default takes 2.5 to 2 and 3.5 to 4.
double RoundHalfEven(double value) { return std::nearbyint(value); }

int ToInt(double value) { return Saturate<int>(value); }

std::int64_t ToInt64(double value) { return Saturate<std::int64_t>(value); }

std::string TypeName(const std::type_info& type) {
    // The demangled name is allocated with `malloc`, hence `free`. It is null on failure, and the
    // raw name is used then.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    const std::string plain = Strings::Replace(name ? name.get() : type.name(), "narvelle::", "");
    return Strings::Replace(plain, "(anonymous namespace)::", "");
}

std::string FormatTexts(std::string_view pattern, std::initializer_list<std::string> texts) {
    std::string result;
    std::size_t next = 0;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        // Another opening brace before the closing one makes this one plain text, so "{{0}" gives
        // "{" and then the first argument.
        const std::size_t close = pattern[at] == '{' ? pattern.find_first_of("{}", at + 1) : std::string_view::npos;
        if (close != std::string_view::npos && pattern[close] == '}') {
            const auto [position, format] = Strings::Cut(pattern.substr(at + 1, close - at - 1), ":");
            // Only an empty position advances `next`. A position that does not parse becomes an
            // index past the end, which leaves the brace in place.
            const std::size_t index = position.empty() ? next++ : Parse<std::size_t>(position).value_or(texts.size());
            if (index < texts.size()) {
                const std::string& text = texts.begin()[index];
                result += format.empty() ? text : ApplyNumberFormat(text, format);
                // Continues behind the closing brace, so braces within an inserted text are not
                // expanded.
                at = close;
                continue;
            }
        }
        result += pattern[at];
    }
    return result;
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = Strings::ToLower(Strings::Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

std::optional<std::int64_t> ParseInteger(std::string_view text) { return ParseWhole<std::int64_t>(text); }

std::optional<double> ParseNumber(std::string_view text) {
    const auto number = ParseWhole<double>(text);
    // `from_chars` also accepts "inf" and "nan", which are turned down here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace narvelle
