#pragma once

#include "platform/base/Context.h"
#include "platform/base/Event.h"

namespace narvelle {

enum class CurrencyType;

/// How the rules open the not-enough-currency popup without knowing the screens. The popup host listens; without a
/// listener nothing happens.
class NotEnoughCurrency {
public:
    static void ShowPopup(CurrencyType type) { OnPopupRequested().Raise(type); }
    static Event<CurrencyType>& OnPopupRequested() { return Service<NotEnoughCurrency>()._onPopupRequested; }

private:
    Event<CurrencyType> _onPopupRequested;
};

}  // namespace narvelle
