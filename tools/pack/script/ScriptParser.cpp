/*
 * Turns the text of a script into a flat list of statements, one line at a time. The first
 * characters of a line choose its kind, and Take and TakeTags then shorten the view from the left
 * as they read. ParseScript hangs each option on the speech before it, so options take up no index
 * in the list. A malformed line throws a SourceError that carries its place.
 */
#include "pack/script/ScriptParser.h"

#include "pack/SourceError.h"
#include "pack/SourceFiles.h"
#include "platform/base/Strings.h"

namespace narvelle::pack {
namespace {

using enum Statement::Kind;

/// Takes the prefix, and the blanks after it, off the text when it is there.
bool Take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text = Strings::Trim(text.substr(prefix.size()));
    return true;
}

void TakeTags(std::string_view& text, Statement& statement) {
    while (Take(text, "[")) {
        const auto [tag, rest] = Strings::Cut(text, "]");
        // Without a ']' the cut leaves the whole text as the tag, which is how an open bracket
        // shows.
        if (tag.size() == text.size()) throw SourceError(statement.Where, "a '[' is never closed");
        const auto [name, value] = Strings::Cut(tag, " ");
        if (!statement.Tags.emplace(name, Strings::Trim(value)).second) {
            throw SourceError(statement.Where, "[{}] is given twice", name);
        }
        text = Strings::Trim(rest);
    }
}

std::string LabelName(std::string_view text, const Statement& statement) {
    const std::vector<std::string> words = Strings::Words(text);
    if (words.size() != 1) throw SourceError(statement.Where, "a label is one word");
    return words.front();
}

void ParseOption(std::string_view text, Statement& option) {
    TakeTags(text, option);
    // The last arrow counts, so an earlier one stays in the text. "[price 10 Money] Buy -> shop"
    // gives the text "Buy" and the target "shop"; without an arrow the whole text is kept and
    // Target stays empty.
    const auto arrow = text.rfind("->");
    if (arrow != text.npos) option.Target = LabelName(text.substr(arrow + 2), option);
    option.Text = Strings::Trim(text.substr(0, arrow));
}

void ParseSpeaker(std::string_view text, Statement& speech) {
    // The head ends at the first '[' or ':', so later colons belong to the speech. "Anna sad:
    // Wait: no" gives the name "Anna", the mood "sad" and the text "Wait: no".
    const std::string_view head = text.substr(0, text.find_first_of("[:"));
    const std::vector<std::string> words = Strings::Words(head);
    text.remove_prefix(head.size());
    TakeTags(text, speech);
    if (words.empty() || words.size() > 2 || !Take(text, ":")) {
        throw SourceError(speech.Where, "expected 'Name mood: text', or a line that begins with >, *, @, == or ->");
    }
    speech.Name = words[0];
    if (words.size() == 2) speech.Argument = words[1];
    speech.Text = text;
}

Statement ParseLine(std::string_view text, std::string where) {
    Statement statement{.Where = std::move(where)};
    if (Take(text, "==")) {
        statement.Is = Label;
        statement.Name = LabelName(text, statement);
    } else if (Take(text, "->")) {
        statement.Is = Goto;
        statement.Target = LabelName(text, statement);
    } else if (Take(text, "@")) {
        const auto [name, argument] = Strings::Cut(text, " ");
        statement.Is = Command;
        statement.Name = name;
        statement.Argument = Strings::Trim(argument);
    } else if (Take(text, "*")) {
        statement.Is = Option;
        ParseOption(text, statement);
    } else if (Take(text, ">")) {
        // Narration and speakers never set Is, since a statement starts out as Speech.
        TakeTags(text, statement);
        statement.Text = text;
    } else {
        ParseSpeaker(text, statement);
    }
    const bool needsText = statement.Is == Speech || statement.Is == Option;
    if (needsText && statement.Text.empty()) throw SourceError(statement.Where, "the text is missing");
    return statement;
}

}  // namespace

std::vector<Statement> ParseScript(const Path& file, std::string_view text) {
    std::vector<Statement> script;
    for (const SourceLine& line : MeaningfulLines(text)) {
        Statement statement = ParseLine(line.Text, AtLine(file, line.Number));
        if (statement.Is != Option) {
            script.push_back(std::move(statement));
        } else if (!script.empty() && script.back().Is == Speech) {
            // The speech stays last while its options are read, so several in a row join the same
            // question.
            script.back().Options.push_back(std::move(statement));
        } else {
            throw SourceError(statement.Where, "an option must follow a line of speech or narration");
        }
    }
    if (script.empty()) throw SourceError(file.string(), "the script is empty");
    return script;
}

}  // namespace narvelle::pack
