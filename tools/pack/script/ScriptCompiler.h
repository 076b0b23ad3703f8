#pragma once

#include "pack/database/Database.h"
#include "pack/script/Cast.h"
#include "pack/script/ScriptParser.h"
#include "pack/script/ScriptTree.h"

namespace narvelle::pack {

/// A picture or sound that a script names.
struct NamedAsset {
    std::string Where;
    std::string Name;
    std::string Extension;
};

struct CompiledScript {
    ScriptTree Tree;
    /// A ChapterChoices row for each option, numbered from 1 in the order of the text.
    std::vector<Row> Choices;
    std::vector<NamedAsset> Assets;
};

/// Gives a sub-chapter's statements their meaning. Refuses a script in which a player could get stuck, or which has a
/// line that no player can reach.
CompiledScript CompileScript(const std::vector<Statement>& script, const Row& subChapter, const Database& database,
                             const Cast& cast);

}  // namespace narvelle::pack
