#include "platform/text/RichText.h"

#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace narvelle {

namespace RichText {
namespace {

enum class Kind { Text, Bold, Italic, Color, Size, Count };

/// A tag, or the text up to the next one.
struct Token {
    std::string_view Source;
    RichText::Kind Kind = Kind::Text;
    std::string_view Text;
    bool Closes = false;
    narvelle::Color Color;
    float Size = 0;
    bool IsPercent = false;
};

std::optional<Color> ParseColor(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"white", "#FFFFFF"}, {"black", "#000000"},  {"red", "#FF0000"},   {"green", "#00FF00"},
        {"blue", "#0000FF"},  {"yellow", "#FFFF00"}, {"orange", "#FF8000"}};
    for (const auto& [name, hex] : kNames) {
        if (name == text) return Color::Parse(hex);
    }
    return Color::Parse(text);
}

std::optional<Token> ParseTag(std::string_view source) {
    constexpr double kLargestSize = 1000;
    Token token{source};
    std::string_view body = source.substr(1, source.size() - 2);
    if (body == "br" || body == "br/") return Token{source, Kind::Text, "\n"};
    if (body == "lt") return Token{source, Kind::Text, "<"};
    token.Closes = body.starts_with('/');
    if (token.Closes) body.remove_prefix(1);

    auto [name, value] = Strings::Cut(body, "=");
    if (body == "b" || body == "i") {
        token.Kind = body == "b" ? Kind::Bold : Kind::Italic;
    } else if (token.Closes && (body == "color" || body == "size")) {
        token.Kind = body == "color" ? Kind::Color : Kind::Size;
    } else if (const auto color = ParseColor(value); name == "color" && color) {
        token.Kind = Kind::Color;
        token.Color = *color;
    } else if (name == "size") {
        token.IsPercent = value.ends_with('%');
        if (token.IsPercent) value.remove_suffix(1);
        const auto size = ParseNumber(value);
        if (!size || !(*size >= 1 && *size <= kLargestSize)) return std::nullopt;
        token.Kind = Kind::Size;
        token.Size = static_cast<float>(*size);
    } else {
        return std::nullopt;
    }
    return token;
}

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find('<', 1));
        const std::size_t close = piece.starts_with('<') ? piece.find('>') : std::string_view::npos;
        const auto tag = close == std::string_view::npos ? std::nullopt : ParseTag(piece.substr(0, close + 1));
        tokens.push_back(tag.value_or(Token{piece, Kind::Text, piece}));
        text.remove_prefix(tokens.back().Source.size());
    }
    return tokens;
}

}  // namespace

std::vector<Run> Parse(std::string_view text, const Style& base) {
    std::vector<Run> runs;
    std::array<std::vector<Token>, static_cast<int>(Kind::Count)> open;
    const auto innermost = [&](Kind kind) {
        const auto& tags = open[static_cast<int>(kind)];
        return tags.empty() ? nullptr : &tags.back();
    };
    for (const Token& token : Tokenize(text)) {
        if (token.Kind != Kind::Text) {
            auto& tags = open[static_cast<int>(token.Kind)];
            if (!token.Closes) tags.push_back(token);
            if (token.Closes && !tags.empty()) tags.pop_back();
            continue;
        }
        Style style = base;
        style.Bold |= innermost(Kind::Bold) != nullptr;
        style.Italic |= innermost(Kind::Italic) != nullptr;
        if (const Token* tag = innermost(Kind::Color)) style.Color = tag->Color;
        if (const Token* tag = innermost(Kind::Size)) style.Size = tag->Size * (tag->IsPercent ? base.Size / 100 : 1);
        runs.push_back({std::string(token.Text), style});
    }
    return runs;
}

std::string Escape(std::string_view text) { return Strings::Replace(text, "<", "<lt>"); }

std::string Plain(std::string_view text) {
    std::string plain;
    for (const Token& token : Tokenize(text)) plain += token.Text;
    return plain;
}

std::size_t Length(std::string_view text) { return Strings::Length(Plain(text)); }

std::string Left(std::string_view text, std::size_t count) {
    std::size_t bytesLeft = Strings::Substring(Plain(text), 0, count).size();
    std::string left;
    for (const Token& token : Tokenize(text)) {
        if (token.Text.size() > bytesLeft) return left.append(token.Text.substr(0, bytesLeft));
        left += token.Source;
        bytesLeft -= token.Text.size();
    }
    return left;
}

}  // namespace RichText

}  // namespace narvelle
