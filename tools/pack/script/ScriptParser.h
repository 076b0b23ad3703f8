#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/Files.h"

namespace narvelle::pack {

/// One line of a script, taken apart but not yet understood. docs/content.md describes the format.
struct Statement {
    enum class Kind { Label, Goto, Command, Speech, Option };

    Kind Is = Kind::Speech;
    std::string Where;
    /// The label, the command or the speaker; empty for the narrator.
    std::string Name;
    /// A command's argument or a speaker's mood.
    std::string Argument;
    /// "[price 10 Money]" is the tag "price" with the value "10 Money".
    std::map<std::string, std::string, std::less<>> Tags;
    std::string Text;
    /// The label after "->".
    std::string Target;
    /// The options under a line of speech, which make it a question.
    std::vector<Statement> Options;
};

/// The statements of a script that is not empty. `file` only names it in errors.
std::vector<Statement> ParseScript(const Path& file, std::string_view text);

}  // namespace narvelle::pack
