#include "core/Redacted.h"

#include <algorithm>
#include <cctype>

#include "core/GameConfig.h"
#include "platform/base/Strings.h"

namespace narvelle {
namespace {

constexpr std::string_view kMask = "***";
constexpr std::size_t kNone = std::string_view::npos;

bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool NamesSecret(std::string_view name) {
    const std::string plain = Strings::Replace(Strings::ToLower(name), "_", "");
    constexpr std::string_view kEndings[] = {"password", "token", "tokenid", "authcode", "secret", "apikey"};
    return std::ranges::any_of(kEndings, [&](std::string_view ending) { return plain.ends_with(ending); });
}

/// Takes the longest run of those characters off the front.
std::string_view Take(std::string_view& text, std::string_view characters) {
    const std::string_view run = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(run.size());
    return run;
}

/// Where a quoted value ends. JSON inside a JSON string has that many backslashes before each of its own quotes.
std::size_t ClosingQuote(std::string_view value, std::size_t escapes) {
    std::size_t backslashes = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '"' && backslashes % (2 * escapes + 2) == escapes) return i - escapes;
        backslashes = value[i] == '\\' ? backslashes + 1 : 0;
    }
    return kNone;
}

/// `rest` follows a secret's name. Moves what leads up to the value to `result`, and the mask in place of the value.
void MaskValue(std::string_view& rest, std::string& result) {
    result += Take(rest, "\\\" \t\r\n");
    if (!rest.starts_with(':') && !rest.starts_with('=')) return;
    result += Take(rest, ":= \t\r\n");
    const std::string_view escapes = Take(rest, "\\");
    result += escapes;
    const bool quoted = rest.starts_with('"');
    if (quoted) {
        result += '"';
        rest.remove_prefix(1);
    }
    const std::size_t end = quoted ? ClosingQuote(rest, escapes.size()) : rest.find_first_of("&,}\"< \r\n");
    if (end != 0) result += kMask;
    rest.remove_prefix(std::min(end, rest.size()));
}

}  // namespace

std::string Redact(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const auto length = static_cast<std::size_t>(std::ranges::find_if_not(text, IsNameCharacter) - text.begin());
        const std::string_view word = text.substr(0, std::max<std::size_t>(length, 1));
        text.remove_prefix(word.size());
        result += word;
        if (length > 0 && NamesSecret(word)) MaskValue(text, result);
    }
    const std::string& apiKey = GameConfig::Instance()->APIKEY;
    return apiKey.empty() ? result : Strings::Replace(result, apiKey, kMask);
}

}  // namespace narvelle
