/*
 * Handles text in plain string form: identifiers, special characters, single JSON values, dotted
 * histories, query strings and URLs. GenerateHistoryString and ExistsInHistory share one format,
 * in which each ID stands between two dots, and both search it through FindInHistory. The other
 * functions work on their own and keep no state.
 */
#include <cctype>
#include <regex>

#include "core/GameUtil.h"
#include "core/Redacted.h"
#include "core/Util.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/net/WebRequest.h"

namespace narvelle {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

// The dots on both sides make the match exact: 1 is not found inside ".12.". A history therefore
// has to begin with a dot for its first ID to be found.
std::size_t FindInHistory(std::string_view history, std::string_view id) { return history.find(Format(".{}.", id)); }

}  // namespace

// isTrim removes every space, not just those at the ends, and only the first letter is lowered:
// "Hello Big World" becomes "helloBigWorld".
std::string GameUtil::ToCamelCase(std::string_view s, bool isTrim) {
    const std::string text = isTrim ? Strings::Replace(s, " ", "") : std::string(s);
    return Strings::ToLower(Strings::Substring(text, 0, 1)) + Strings::Substring(text, 1);
}

std::string Util::ToCamelCase(std::string_view s, bool isTrim) { return GameUtil::ToCamelCase(s, isTrim); }

std::string GameUtil::EscapeSpecialChar(const std::string& str, const std::string& customChar,
                                        const std::string& replaceTo) {
    // The expression works on bytes, so a longer character is looked for as it stands.
    const std::regex special(R"([;/"'.,)(*&^%$#@!)" + customChar + "]");
    // Neighbouring offsets mark the start and end of one character, so the list has to finish with
    // the end of the text.
    const std::vector<std::size_t> offsets = Strings::CharacterOffsets(str);
    std::string result;
    for (std::size_t i = 0; i + 1 < offsets.size(); ++i) {
        const std::string character = str.substr(offsets[i], offsets[i + 1] - offsets[i]);
        const bool matches =
            character.size() == 1 ? std::regex_match(character, special) : Strings::Contains(customChar, character);
        result += matches ? replaceTo : character;
    }
    return result;
}

std::optional<std::string> GameUtil::GetJsonValue(std::string_view json, std::string_view key) {
    // The letters are unsigned because std::tolower is undefined for negative values other than
    // EOF.
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    // A missing key puts the start at the end of the text, so no colon is found and the result is
    // nullopt. An empty value gives an empty string instead.
    const std::size_t colon = json.find(':', std::ranges::search(json, key, sameLetter).begin() - json.begin());
    if (colon == kNone) return std::nullopt;
    const std::size_t end = std::min(json.find_first_of(",}", colon), json.size() - 1);
    const std::string_view value = json.substr(0, end).substr(std::min(colon + 2, end));
    const std::size_t first = value.find_first_not_of(" \"");
    return std::string(first == kNone ? "" : value.substr(first, value.find_last_not_of(" \"") + 1 - first));
}

// Going back to a known ID drops what came after it: ".1.2.3." with 2 becomes ".1.2.", while
// ".1.2." with 3 becomes ".1.2.3.".
std::string GameUtil::GenerateHistoryString(std::string_view currentString, std::string_view newID) {
    const std::size_t found = FindInHistory(currentString, newID);
    return Format("{}{}.", found == kNone ? currentString : currentString.substr(0, found + 1), newID);
}

bool GameUtil::ExistsInHistory(std::string_view currentString, std::string_view ID) {
    return FindInHistory(currentString, ID) != kNone;
}

std::map<std::string, std::string> GameUtil::ParseQueryString(std::string query) {
    Log::Error("ParseQueryString : {}", Redacted(query));
    // Text with no '=' is taken to be escaped as a whole, as in a%3D1%26b%3D2, and is unescaped
    // once before splitting.
    if (!Strings::Contains(query, "=")) {
        query = WebRequest::Unescape(query);
        Log::Error("ParseQueryString.UnEscapeURL : {}", Redacted(query));
    }
    std::map<std::string, std::string> pairs;
    for (const std::string& piece : Strings::Split(query, "&")) {
        const auto parts = Strings::Split(piece, "=");
        // A piece without '=' is skipped, and emplace keeps the first value when a key repeats.
        if (parts.size() > 1) pairs.emplace(Strings::Trim(parts[0]), Strings::Trim(parts[1]));
    }
    return pairs;
}

// Leaves exactly one slash at the seam, however many either side brings: "a//" and "/b" give
// "a/b".
std::string GameUtil::JoinURL(std::string_view base, std::string_view rest) {
    while (base.ends_with('/')) base.remove_suffix(1);
    while (rest.starts_with('/')) rest.remove_prefix(1);
    return Format("{}/{}", base, rest);
}

}  // namespace narvelle
