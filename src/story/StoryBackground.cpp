/*
 * Gives a timeline entry its localised text and its order.
 */
#include "story/StoryBackground.h"

#include "content/Localize.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

std::string StoryBackground::Description() const { return Localize(_db.Description); }

std::string StoryBackground::ToString() const {
    return Format("StoryBackground ##########\nStoryBackgroundDB : {}", _db);
}

int StoryBackgroundComparer::Compare(const StoryBackground* a, const StoryBackground* b) const {
    const auto order = std::pair(a->Year(), a->ID()) <=> std::pair(b->Year(), b->ID());
    // Turns the ordering into 1, 0 or -1: year 5 with id 9 against year 5 with id 3 gives 1.
    return (order > 0) - (order < 0);
}

REFLECT(StoryBackground) { PROPERTIES(ID, StoryID, Name, Image, Year, Description); }

}  // namespace narvelle
