/*
 * Numbers a script's speech and commands, then follows labels and jumps to the node that plays
 * next. The constructor fills both lookup tables in one pass, and the other methods only read
 * them. The script is held by reference, so it must outlive this object unchanged.
 */
#include "pack/script/ScriptFlow.h"

#include <algorithm>
#include <set>

#include "pack/SourceError.h"
#include "pack/script/ScriptTree.h"

namespace narvelle::pack {

using enum Statement::Kind;

// "end" is a ready-made label one past the last statement, so a script that defines it is refused.
ScriptFlow::ScriptFlow(const std::vector<Statement>& script)
    : _script(script), _ids(script.size(), ScriptTree::kEnd), _indexByLabel{{"end", script.size()}} {
    // With two questions in the script, the order speech, question, command, question gets the ids
    // 2, 0, 3, 1.
    int nextQuestion = 0;
    int nextOther = static_cast<int>(std::ranges::count_if(script, [](const auto& s) { return !s.Options.empty(); }));
    for (std::size_t i = 0; i < script.size(); ++i) {
        const Statement& statement = script[i];
        if (statement.Is == Speech || statement.Is == Command) {
            _ids[i] = statement.Options.empty() ? nextOther++ : nextQuestion++;
        } else if (statement.Is == Label && !_indexByLabel.emplace(statement.Name, i).second) {
            throw SourceError(statement.Where, "the label '{}' is taken", statement.Name);
        }
    }
}

int ScriptFlow::NodeFrom(std::size_t index) const {
    std::set<std::size_t> passed;
    while (index < _script.size() && _ids[index] == ScriptTree::kEnd) {
        const Statement& statement = _script[index];
        // Labels and jumps have no id, so the walk passes them; without this check a ring of jumps
        // would never end.
        if (!passed.insert(index).second) throw SourceError(statement.Where, "the jumps here go round in a circle");
        index = statement.Is == Goto ? IndexOf(statement.Where, statement.Target) : index + 1;
    }
    return index < _script.size() ? _ids[index] : ScriptTree::kEnd;
}

const Statement* ScriptFlow::StatementOf(int id) const {
    return id == ScriptTree::kEnd ? nullptr : &_script[std::ranges::find(_ids, id) - _ids.begin()];
}

std::size_t ScriptFlow::IndexOf(const std::string& where, const std::string& label) const {
    const auto found = _indexByLabel.find(label);
    if (found == _indexByLabel.end()) throw SourceError(where, "no label '{}'", label);
    return found->second;
}

}  // namespace narvelle::pack
