/*
 * Guards a stock: Use checks the amount, runs the subclass's useItem, and takes from the stock
 * only if that succeeds.
 */
#include "minigames/quiz/ConsumableItem.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

// Name is declared before ImageName and so is ready for it: QuizHelp gives "quizhelp-image".
ConsumableItem::ConsumableItem(ConsumableItemType type, int num)
    : Type(type), Name(ToText(type)), ImageName(Strings::ToLower(Name) + "-image"), Num(num) {}

bool ConsumableItem::Use(int num) {
    if (Num <= 0) {
        Log::Error("Item '{}' out of stock !!!", Name);
    } else if (Num < num) {
        Log::Error("Not enough stock '{}' to be used '{}'", Num, num);
    } else if (!useItem(num)) {
        Log::Error("failed to use item '{}' !!!", Name);
    } else {
        // Comes after the effect, so a failed useItem costs nothing.
        Num -= num;
        return true;
    }
    return false;
}

std::string ConsumableItem::ToString() const {
    return Format(R"({"Type":"{}","Name":"{}","ImageName":"{}","Num":"{}"})", Type, Name, ImageName, Num);
}

REFLECT(ConsumableItem) { FIELDS(Type, Name, ImageName, Num); }

}  // namespace narvelle
