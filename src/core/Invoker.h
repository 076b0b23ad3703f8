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
    /// How many evaluations may stand inside one another, as when a trophy's expression asks for another trophy's
    /// requirement. Real content needs a few. Past it the outermost evaluation has no value, so that a chain which
    /// content makes long or endless can neither exhaust the stack nor hold up the frame.
    static constexpr int kMaxDepth = 16;

    /// What a caller that evaluates the same expression again and again, as an owner polls a requirement, keeps of it.
    struct Memo {
        bool IsReported = false;  ///< a fault has been logged, and none is logged again: a poll would fill the log
        bool IsTooDeep = false;   ///< it went past `kMaxDepth`, and would again; it is not evaluated any more
    };
    static Value Invoke(std::string_view expression, Memo& memo);

    /// Called by `G_ACCESSOR` before `main`; the table never changes afterwards.
    static bool AddRoot(std::string_view name, Value (*get)());

private:
    static Value Invoke(std::string_view expression, Value& parent, Memo& memo);
    static Value processExpression(std::string_view segment, const Value& target, Memo& memo);
};

}  // namespace narvelle
