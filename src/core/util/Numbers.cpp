/*
 * Turns game numbers into display text and back. FormatNotation shortens a large value to a number
 * and a name from a notation list, and FormattedValueToDouble finds that name in the list again to
 * restore the size. Both rely on list position: the first entry stands for 10^3, and each later
 * one for 10^3 more.
 */
#include <algorithm>
#include <cmath>

#include "core/GameUtil.h"
#include "platform/base/Strings.h"

namespace narvelle {
namespace {

std::vector<std::string> Names(bool longOnes) {
    return longOnes ? GameUtil::GetLongNotationList() : GameUtil::GetShortNotationList();
}

// Cuts downwards instead of rounding: 1.239 at 2 decimals gives 1.23, and -1.231 gives -1.24.
double CutTo(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::floor(scale * value) / scale;
}

}  // namespace

std::string GameUtil::DoubleToString(double val, int fractionDigit, bool useThousandSeparator) {
    const int decimals = std::max(fractionDigit, 0);
    std::string text = useThousandSeparator && val >= 1 ? FormatN(val, decimals) : FormatF(val, decimals);
    // Without this test 100 would lose its zeros too. 12.50 becomes 12.5, while 12.00 loses its
    // zeros here and its point on the next line.
    if (Strings::Contains(text, ".")) text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::string GameUtil::FormatNotation(double val, int minDigitForNotation, int fractionDigit, bool isUseLongNotation) {
    const int length = static_cast<int>(DoubleToString(val, 0, false).size());
    // 1234567 has 7 digits, so groups is 2: the value is divided by 10^6, cut to 1.23 at 2
    // decimals and given the second name. A list too short for that makes at() throw.
    const int groups = (length - 1) / 3;
    if (length < minDigitForNotation || groups == 0 || !std::isfinite(val)) {
        return DoubleToString(CutTo(val, fractionDigit), 0, true);
    }
    const double scaled = CutTo(val / std::pow(10.0, 3 * groups), fractionDigit);
    return DoubleToString(scaled, fractionDigit, true) + " " + Names(isUseLongNotation).at(groups - 1);
}

double GameUtil::FormattedValueToDouble(std::string_view formattedValue, std::string_view delimiter,
                                        bool isUseLongNotation) {
    const std::string_view digits = formattedValue.substr(0, formattedValue.find_first_of(delimiter));
    // The min keeps substr in range when no delimiter is found and digits is the whole text.
    const std::string_view rest = formattedValue.substr(std::min(digits.size() + 1, formattedValue.size()));
    const std::string_view name = rest.substr(0, rest.find_first_of(delimiter));
    const auto number = ParseNumber(Strings::Replace(digits, ",", ""));
    if (!number) throw std::invalid_argument(Format("'{}' is no number", digits));

    int exponent = 3;
    for (const std::string& candidate : Names(isUseLongNotation)) {
        if (Strings::EqualsIgnoreCase(candidate, name)) return *number * std::pow(10.0, exponent);
        exponent += 3;
    }
    throw std::invalid_argument(Format("Notation not found for '{}' [{}]", formattedValue, exponent));
}

std::string GameUtil::FormatPercentage(double percentage) { return FormatF(percentage, 2) + "%"; }

// t is not clamped, so an x outside x0 to x1 extrapolates; x0 and x1 must differ. Lerp(10, 20, 3,
// 1, 5) has t = 0.5 and gives 15.
double GameUtil::Lerp(double y0, double y1, float x, float x0, float x1) {
    const float t = (x - x0) / (x1 - x0);
    return (1 - t) * y0 + t * y1;
}

}  // namespace narvelle
