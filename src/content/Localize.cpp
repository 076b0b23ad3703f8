/*
 * Forwards a lookup to the localization engine that `G` hands out.
 */
#include "content/Localize.h"

#include "content/LocalizationManager.h"
#include "core/G.h"

namespace narvelle {

std::string Localize(const std::string& key) { return G::Localization()->GetValue(key); }

}  // namespace narvelle
