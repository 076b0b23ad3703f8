#pragma once

#include <optional>
#include <string>

#include "pack/SourceError.h"
#include "pack/script/ScriptParser.h"

namespace narvelle::pack {

/// Hands out a statement's tags, so that one which nobody asked for is known to be a mistake.
class TagReader {
public:
    explicit TagReader(const Statement& statement) : _where(statement.Where), _left(statement.Tags) {}

    bool Flag(const std::string& name) {
        const auto tag = _left.extract(name);
        if (tag && !tag.mapped().empty()) throw SourceError(_where, "[{}] takes no value", name);
        return !tag.empty();
    }

    std::optional<std::string> Text(const std::string& name) {
        const auto tag = _left.extract(name);
        if (!tag) return std::nullopt;
        if (tag.mapped().empty()) throw SourceError(_where, "[{}] needs a value", name);
        return tag.mapped();
    }

    void Finish() const {
        if (!_left.empty()) throw SourceError(_where, "[{}] means nothing here", _left.begin()->first);
    }

private:
    std::string _where;
    decltype(Statement::Tags) _left;
};

}  // namespace narvelle::pack
