/*
 * Treats the compiled script as a graph and searches it twice: forwards from the start, and
 * backwards from the end over free links only. A node missing from either result is an error at
 * its line.
 */
#include "pack/script/ScriptChecks.h"

#include <map>
#include <set>
#include <span>

#include "pack/SourceError.h"

namespace narvelle::pack {
namespace {

using Links = std::multimap<int, int>;

// A node is queued only when its insertion is new, so loops in the script end the search instead
// of repeating it.
std::set<int> ReachedFrom(int start, const Links& links) {
    std::set<int> reached = {start};
    for (std::vector<int> open = {start}; !open.empty();) {
        const auto [first, last] = links.equal_range(open.back());
        open.pop_back();
        for (auto link = first; link != last; ++link) {
            if (reached.insert(link->second).second) open.push_back(link->second);
        }
    }
    return reached;
}

}  // namespace

void CheckPaths(const CompiledScript& script, const ScriptFlow& flow) {
    Links forwards;
    Links freeBackwards;
    const auto link = [&](int from, int to, bool isFree) {
        forwards.emplace(from, to);
        if (isFree) freeBackwards.emplace(to, from);
    };
    for (const ScriptTree::Action& action : script.Tree.Actions) link(action.Id, action.Next, true);
    for (const ScriptTree::Dialogue& node : script.Tree.Dialogues) {
        if (node.Comments.size() == 1) link(node.Id, node.Comments[0].Next, true);
        // Comment 0 is the question itself, so links start at comment 1. A priced option counts as
        // a way forwards but not as a way to the end: a question whose options all cost something
        // fails unless a free one is added.
        for (const ScriptTree::Comment& option : std::span(node.Comments).subspan(1)) {
            link(node.Id, option.Next, script.Choices[option.ChoiceNumber - 1].Number("Price") == 0);
        }
    }

    const std::set<int> reached = ReachedFrom(script.Tree.Start, forwards);
    const std::set<int> ending = ReachedFrom(ScriptTree::kEnd, freeBackwards);
    for (const auto& [id, next] : forwards) {
        const std::string& where = flow.StatementOf(id)->Where;
        if (!reached.contains(id)) throw SourceError(where, "no path leads to this line");
        if (!ending.contains(id)) throw SourceError(where, "no free path leads from here to the end");
    }
}

}  // namespace narvelle::pack
