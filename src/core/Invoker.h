#pragma once

#include <string_view>

#include "platform/reflect/Value.h"

namespace narvelle {

/// Evaluates dotted expressions from the content, such as "Player.Level" or "Story.GetStory(2).Completed". The first
/// segment names an accessor of `G`; after that only what a `REFLECT` block lists can be reached, and none lists a
/// credential or a file operation.
class Invoker {
public:
    /// `std::monostate` when the expression has no value; a missing member or a failed call is logged too.
    static Value Invoke(std::string_view expression);
    /// `parent` receives what the last evaluated segment was looked up on; none for the first segment.
    static Value Invoke(std::string_view expression, Value& parent);

    /// Called by `G_ACCESSOR` before `main`; the table never changes afterwards.
    static bool AddRoot(std::string_view name, Value (*get)());

private:
    static Value processExpression(std::string_view segment, const Value& target);
};

}  // namespace narvelle
