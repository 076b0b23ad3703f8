#pragma once

#include <string>

#include "content/records/CurrencyType.h"

namespace narvelle {

/// Something that is bought once, through `PlayerManager::Purchase`, and then owned.
class IPurchasable {
public:
    virtual ~IPurchasable() = default;

    virtual std::string Name() const = 0;
    virtual double Price() const = 0;
    virtual narvelle::CurrencyType CurrencyType() const = 0;
    virtual bool Bought() const = 0;
    virtual void SetBought(bool bought) = 0;
    /// Delivers what the item grants. It runs before the price is taken.
    virtual void OnBuy() = 0;
};

}  // namespace narvelle
