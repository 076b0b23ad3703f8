/*
 * Evaluates an expression by splitting it at its dots and looking each segment up on the value of
 * the one before; an empty value stands for the start, where the roots are searched. A miss or an
 * exception gives an empty value and is logged once per memo. Getters and methods may start
 * further evaluations, so shared counters track the nesting, and a chain that is too deep unwinds
 * to its outermost call. The counters have no lock, so evaluations must stay on one thread.
 */
#include "core/Invoker.h"

#include <map>
#include <optional>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/reflect/TypeInfo.h"

namespace narvelle {
namespace {

// The table is local to a function because roots are added while other files' statics are
// initialized, when a namespace-scope map might not exist yet. Its keys are views, so the names
// must outlive it, as literals do.
std::map<std::string_view, Value (*)()>& Roots() {
    static std::map<std::string_view, Value (*)()> roots;
    return roots;
}

struct Segment {
    std::string_view Name;
    std::string_view ArgumentText;
    std::optional<std::vector<std::string>> Arguments;  ///< none without parentheses
};

Segment ParseSegment(std::string_view text) {
    text = Strings::Trim(text);
    const std::size_t open = text.find('(');
    if (open == 0 || open == std::string_view::npos || !text.ends_with(')')) return {text, "", std::nullopt};

    // In `GetStory(2)`, 11 characters with the parenthesis at 8, the name is the first 8 and the
    // argument text is 11 - 8 - 2 = 1 character from 9.
    Segment segment{text.substr(0, open), text.substr(open + 1, text.size() - open - 2), std::vector<std::string>()};
    // Empty parentheses keep an empty list rather than none, so a method without arguments can
    // still be found.
    if (Strings::Trim(segment.ArgumentText).empty()) return segment;
    for (const std::string& argument : Strings::Split(segment.ArgumentText, ",")) {
        segment.Arguments->emplace_back(Strings::Trim(argument));
    }
    return segment;
}

/// Nothing when the target has no such member.
std::optional<Value> Evaluate(const Segment& segment, const Value& target) {
    if (std::holds_alternative<std::monostate>(target)) {
        if (const auto root = Roots().find(segment.Name); root != Roots().end()) return root->second();
    } else if (const auto* object = std::get_if<ObjectValue>(&target)) {
        // A readable member is tried before the arguments are looked at, so it wins over a method
        // of the same name, even with parentheses.
        if (const auto found = FindMember(*object, segment.Name); found && found.Member->Get) {
            return found.Member->Get(found.Self);
        }
        if (!segment.Arguments) return std::nullopt;
        if (const auto found = FindMethod(*object, segment.Name, segment.Arguments->size())) {
            return found.Member->Invoke(found.Self, *segment.Arguments);
        }
    } else if (const auto* list = std::get_if<ListValue>(&target)) {
        if (segment.Name == "Count" || segment.Name == "Length") return static_cast<std::int64_t>(list->Count);
    } else if (const auto* text = std::get_if<std::string>(&target)) {
        if (segment.Name == "Length") return static_cast<std::int64_t>(Strings::Length(*text));
    }
    return std::nullopt;
}

/// The evaluations under way, one inside another. Both return to their first values when the outermost ends.
int depth = 0;
// Set by the inner evaluation that meets the limit, so that those around it give up instead of
// going on with the empty value it returned.
bool isTooDeep = false;

class Nesting {
public:
    Nesting() { ++depth; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    ~Nesting() {
        if (--depth == 0) isTooDeep = false;
    }
};

std::string TypeNameOf(const Value& target) {
    if (const auto* object = std::get_if<ObjectValue>(&target)) return TypeName(*object->Type);
    constexpr const char* kNames[] = {"G", "Boolean", "Integer", "Number", "String", "Enum", "List"};
    return kNames[target.index()];
}

}  // namespace

Value Invoker::Invoke(std::string_view expression) {
    Value parent;
    return Invoke(expression, parent);
}

Value Invoker::Invoke(std::string_view expression, Value& parent) {
    Memo memo;
    return Invoke(expression, parent, memo);
}

Value Invoker::Invoke(std::string_view expression, Memo& memo) {
    Value parent;
    return Invoke(expression, parent, memo);
}

Value Invoker::Invoke(std::string_view expression, Value& parent, Memo& memo) {
    // `depth` counts the evaluations already under way, so 16 can stand inside one another and the
    // 17th is refused. A marked memo is refused at once, and inside another evaluation that
    // refusal has to pass outward too.
    if (memo.IsTooDeep || depth == kMaxDepth) {
        if (depth > 0) isTooDeep = true;
        return {};
    }
    const Nesting nesting;
    Value target;
    for (const std::string& segment : Strings::Split(expression, ".")) {
        parent = target;
        target = processExpression(segment, parent, memo);
        if (isTooDeep) {
            // Only the outermost goes too deep from wherever it starts; an inner one may be sound on its own.
            if (depth > 1) return {};
            memo.IsTooDeep = true;
            if (!std::exchange(memo.IsReported, true)) {
                Log::Error("Expression '{}' is not evaluated: it nests more than {} deep", Log::Excerpt(expression),
                           kMaxDepth);
            }
            return {};
        }
        // Going on with an empty target would look the next segment up among the roots.
        if (std::holds_alternative<std::monostate>(target)) break;
    }
    return target;
}

// A name that is already in the table keeps its first getter, and the result is then false.
bool Invoker::AddRoot(std::string_view name, Value (*get)()) { return Roots().emplace(name, get).second; }

Value Invoker::processExpression(std::string_view text, const Value& target, Memo& memo) {
    const Segment segment = ParseSegment(text);
    try {
        if (auto value = Evaluate(segment, target)) return *std::move(value);
        if (!std::exchange(memo.IsReported, true)) {
            Log::Error("No method '{}({})' found in object '{}'", Log::Excerpt(segment.Name),
                       Log::Excerpt(segment.ArgumentText), TypeNameOf(target));
        }
    } catch (const std::exception& error) {
        if (!std::exchange(memo.IsReported, true)) {
            Log::Error("Expression '{}' failed in object '{}' : {}", Log::Excerpt(text), TypeNameOf(target),
                       Log::Excerpt(error.what()));
        }
    }
    return {};
}

}  // namespace narvelle
