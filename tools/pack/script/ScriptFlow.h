#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/script/ScriptParser.h"

namespace narvelle::pack {

/// Gives a script's speech and commands their node ids, and turns labels and jumps into those ids.
///
/// A question's id is part of the key under which a paid choice is saved. Questions are therefore numbered first, so
/// that adding or removing other lines never makes a player pay twice.
class ScriptFlow {
public:
    explicit ScriptFlow(const std::vector<Statement>& script);

    int IdOf(std::size_t index) const { return _ids[index]; }
    /// The node that plays when the script goes on at that statement, or `ScriptTree::kEnd`.
    int NodeFrom(std::size_t index) const;
    int NodeAt(const std::string& where, const std::string& label) const { return NodeFrom(IndexOf(where, label)); }
    /// Null for the end.
    const Statement* StatementOf(int id) const;

private:
    std::size_t IndexOf(const std::string& where, const std::string& label) const;

    const std::vector<Statement>& _script;
    std::vector<int> _ids;
    std::map<std::string, std::size_t> _indexByLabel;
};

}  // namespace narvelle::pack
