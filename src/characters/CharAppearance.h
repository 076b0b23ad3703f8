#pragma once

#include <vector>

#include "characters/CharExpression.h"
#include "story/Lists.h"

namespace narvelle {

/// One costume or look of a character, with the expressions drawn in it.
class CharAppearance {
public:
    explicit CharAppearance(int id) : _id(id) {}

    int ID() const { return _id; }
    const std::vector<CharExpression*>& Expressions() const { return _expressions; }
    CharExpression* GetExpression(int id) const { return FindByID(_expressions, id); }
    /// Ignores an id that is already there.
    void AddExpression(CharExpression* expression) {
        if (!GetExpression(expression->ID())) _expressions.push_back(expression);
    }

private:
    int _id;
    std::vector<CharExpression*> _expressions;
};

}  // namespace narvelle
