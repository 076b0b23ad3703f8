/*
 * Keeps the process-wide table of described classes and finds their members by name. Registration
 * fills it during static initialisation; lookups then walk from an object's actual class up
 * through its bases, adjusting the object's address at each step.
 */
#include "platform/reflect/TypeInfo.h"

#include <typeindex>
#include <unordered_map>

namespace narvelle {
namespace {

struct Table {
    std::unordered_map<std::type_index, TypeInfo> ByType;
    // Points into ByType, whose elements stay where they are when the map grows.
    std::unordered_map<std::string_view, const TypeInfo*> ByName;
};

Table& Types() {
    // Created on first use, so registrations work in whatever order the static initialisers run.
    static Table table;
    return table;
}

/// Calls `visit` with each entry of the list, through the object's class and its bases, until it returns true.
template <class Info, class Visitor>
Found<Info> Search(ObjectValue object, std::vector<Info> TypeInfo::*list, Visitor visit) {
    // A class or base that isn't registered ends the walk. The first match wins, so a class's own
    // member hides its base's.
    for (const TypeInfo* type = TypeInfo::Find(*object.Type); type; type = TypeInfo::Find(*type->BaseType)) {
        for (const Info& info : type->*list) {
            if (visit(info, object.Address)) return {&info, object.Address};
        }
        // Must come before the loop's step, which dereferences BaseType.
        if (!type->BaseType) break;
        object.Address = type->ToBase(object.Address);
    }
    return {};
}

}  // namespace

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = Types().ByName.find(name);
    return found == Types().ByName.end() ? nullptr : found->second;
}

const TypeInfo* TypeInfo::Find(const std::type_info& type) {
    const auto found = Types().ByType.find(type);
    return found == Types().ByType.end() ? nullptr : &found->second;
}

bool TypeInfo::Register(const std::type_info& type, TypeInfo info) {
    const TypeInfo& stored = Types().ByType.emplace(type, std::move(info)).first->second;
    // False when the name is already taken; the earlier entry keeps it.
    return Types().ByName.emplace(stored.Name, &stored).second;
}

std::vector<Found<MemberInfo>> AllMembers(ObjectValue object) {
    std::vector<Found<MemberInfo>> members;
    Search(object, &TypeInfo::Members, [&](const MemberInfo& member, void* self) {
        members.push_back({&member, self});
        // Never accepts, so the walk visits every entry; a name in both class and base appears
        // twice.
        return false;
    });
    return members;
}

Found<MemberInfo> FindMember(ObjectValue object, std::string_view name) {
    return Search(object, &TypeInfo::Members, [&](const MemberInfo& member, void*) { return member.Name == name; });
}

Found<MethodInfo> FindMethod(ObjectValue object, std::string_view name, std::size_t arity) {
    // Overloads are told apart by arity alone; among equals the first listed is found.
    return Search(object, &TypeInfo::Methods,
                  [&](const MethodInfo& method, void*) { return method.Name == name && method.Arity == arity; });
}

}  // namespace narvelle
