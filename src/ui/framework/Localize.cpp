/*
 * Falls back to a built-in text when the lookup hands back the key itself, ignoring case, and
 * names currencies that way.
 */
#include "ui/framework/Localize.h"

#include "economy/Price.h"
#include "platform/base/Strings.h"

namespace narvelle {

std::string LocalizeOr(const std::string& key, std::string builtIn) {
    std::string text = Localize(key);
    return Strings::EqualsIgnoreCase(text, key) ? builtIn : text;
}

std::string CurrencyName(CurrencyType type) { return LocalizeOr(Format("CurrencyType_{}", type), ToText(type)); }

}  // namespace narvelle
