#pragma once

#include <string>

#include "platform/base/Enum.h"
#include "platform/base/Owner.h"

namespace narvelle {

enum class ConsumableItemType { None, QuizHelp };
BOOST_DESCRIBE_ENUM(ConsumableItemType, None, QuizHelp)

/// Something with a stock that goes down as it is used. The stock is not saved.
class ConsumableItem : public Owner {
public:
    ConsumableItem(ConsumableItemType type, int num);

    /// A refusal is logged and keeps the stock.
    bool Use(int num = 1);
    virtual std::string ToString() const;

    ConsumableItemType Type;
    std::string Name;
    std::string ImageName;
    int Num;

protected:
    /// The effect. False when there was none.
    virtual bool useItem(int /*num*/) { return true; }
};

}  // namespace narvelle
