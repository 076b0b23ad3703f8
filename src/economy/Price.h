/*
 * Pairs a currency with an amount and leaves the question of whether the player is short to the
 * player manager.
 */
#pragma once

#include <string>

#include "content/records/CurrencyType.h"

namespace narvelle {

/// An amount of one currency that something costs.
class Price {
public:
    // Takes the amount as given: zero or a negative number is stored unchanged.
    Price(narvelle::CurrencyType currencyType, double price) : _currencyType(currencyType), _value(price) {}

    narvelle::CurrencyType CurrencyType() const { return _currencyType; }
    void SetCurrencyType(narvelle::CurrencyType type) { _currencyType = type; }
    double Value() const { return _value; }
    void SetValue(double value) { _value = value; }

    bool InsufficientCurrency() const;
    std::string ToString() const;

private:
    narvelle::CurrencyType _currencyType;
    double _value;
};

}  // namespace narvelle
