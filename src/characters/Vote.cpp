/*
 * Formats an award category's row as text and publishes its getters through reflection.
 */
#include "characters/Vote.h"

#include "platform/reflect/Reflect.h"

namespace narvelle {

std::string Vote::ToString() const { return Format("VoteDB : {}", _db); }

REFLECT(Vote) { PROPERTIES(ID, Name, Title, Description); }

}  // namespace narvelle
