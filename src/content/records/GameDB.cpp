/*
 * Writes the database out as text and registers three types for reflection.
 */
#include "content/records/GameDB.h"

#include "core/GameUtil.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

std::string GameDB::ToString() const {
    using namespace boost::describe;
    std::string text = "{\n\t\"Player\":" + Player.ToString();
    boost::mp11::mp_for_each<describe_members<GameDB, mod_public>>([&](auto field) {
        const auto& table = this->*field.pointer;
        // Fields without a `size()` are passed over; `Player` was written above.
        if constexpr (requires { table.size(); }) {
            // The comma can lead because `Player` comes first, so none trails after the last
            // table.
            text += Format(",\n\n\t\"{}\":{}", field.name, GameUtil::GenerateJSONList(table));
        }
    });
    return text + "\n}";
}

REFLECT(GameDB) { RECORD_FIELDS(); }
REFLECT(PlayerDB) { RECORD_FIELDS(); }
REFLECT(QuestionDB) { RECORD_FIELDS(); }

}  // namespace narvelle
