/*
 * Asks the player manager on each call whether the amount is out of reach, so the answer follows
 * the current balance and nothing is cached.
 */
#include "economy/Price.h"

#include "economy/PlayerManager.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

bool Price::InsufficientCurrency() const { return G::Player()->InsufficientCurrency(_currencyType, _value); }

std::string Price::ToString() const {
    return Format(R"({"CurrencyType":"{}", "Value":{}, "Insufficient":"{}"})", _currencyType, _value,
                  InsufficientCurrency());
}

REFLECT(Price) {
    PROPERTIES(CurrencyType, Value);
    METHODS(InsufficientCurrency);
}

}  // namespace narvelle
