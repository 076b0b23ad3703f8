#pragma once

#include "platform/base/Enum.h"

namespace narvelle {

/// The kind of a balance or a price. RealCash and Icon have no balance.
enum class CurrencyType { None, Money, VadUzid, Key, Exp, RealCash, PlatinumKey, Icon, FreeKey, FreeVadUzid };
BOOST_DESCRIBE_ENUM(CurrencyType, None, Money, VadUzid, Key, Exp, RealCash, PlatinumKey, Icon, FreeKey, FreeVadUzid)

/// Why a balance changed.
enum class CurrencySource { None, ChapterChoice, ChapterExpression, BonusChapter, Keys, Votes, Cash, Exp, Expression };
BOOST_DESCRIBE_ENUM(CurrencySource, None, ChapterChoice, ChapterExpression, BonusChapter, Keys, Votes, Cash, Exp,
                    Expression)

}  // namespace narvelle
