#include "platform/text/LineBreaks.h"

#include <linebreak.h>
extern "C" {
#include <linebreakdef.h>
}

#include <algorithm>
#include <span>

#include "platform/base/Strings.h"

namespace narvelle::LineBreaks {

static_assert(MustBreak == LINEBREAK_MUSTBREAK && MayBreak == LINEBREAK_ALLOWBREAK && NoBreak == LINEBREAK_NOBREAK &&
              InsideCharacter == LINEBREAK_INSIDEACHAR);

namespace {

// Each stand-in is as long in UTF-8 as what it stands for, so that the library's marks fall on the text's own bytes.
// A flag's half breaks as an ideograph does, but for the rules that only flags have, mended afterwards.
constexpr std::string_view kIdeograph = "\xF0\xA0\x80\x80";  // U+20000
// The library takes U+FFFF for the end of the text; U+FFFE is as unassigned.
constexpr std::string_view kNonCharacter = "\xEF\xBF\xBE";
// A broken byte is drawn as U+FFFD, which breaks as a letter; the library would read it with the bytes around it.
constexpr std::string_view kLetter = "A";

bool IsRegionalIndicator(char32_t code) { return code >= 0x1F1E6 && code <= 0x1F1FF; }

/// The library's own classes, which its table gives for the code points that it knows.
LineBreakClass ClassOf(char32_t code) {
    static const std::span<const LineBreakProperties> kTable = [] {
        std::size_t size = 0;
        while (lb_prop_default[size].start != 0xFFFFFFFF) ++size;
        return std::span<const LineBreakProperties>(lb_prop_default, size);
    }();
    const auto found = std::ranges::upper_bound(kTable, code, {}, &LineBreakProperties::start);
    if (found == kTable.begin() || code > std::prev(found)->end) return LBP_XX;
    return std::prev(found)->prop;
}

/// Flags are pairs of regional indicators: never broken inside, and not held to a currency sign beside them as an
/// ideograph is.
void MendFlags(std::string_view text, std::string& breaks) {
    LineBreakClass base = LBP_Undefined;
    int indicatorsInRow = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t at = text.size() - rest.size();
        const char32_t code = Strings::PopCodePoint(rest);
        LineBreakClass type = IsRegionalIndicator(code) ? LBP_RI : ClassOf(code);
        if (type == LBP_CM) {
            // A mark takes the class of what it sits on, or is a letter after a blank or at the start.
            constexpr LineBreakClass kBlanks[] = {LBP_Undefined, LBP_SP, LBP_BK, LBP_CR, LBP_LF, LBP_NL, LBP_ZW};
            if (std::ranges::find(kBlanks, base) == std::end(kBlanks)) continue;
            type = LBP_AL;
        }
        if (at > 0 && type == LBP_RI && base == LBP_RI) breaks[at - 1] = indicatorsInRow % 2 == 1 ? NoBreak : MayBreak;
        if (at > 0 && ((type == LBP_RI && base == LBP_PR) || (type == LBP_PO && base == LBP_RI))) {
            breaks[at - 1] = MayBreak;
        }
        indicatorsInRow = type == LBP_RI ? indicatorsInRow + 1 : 0;
        base = type;
    }
}

}  // namespace

std::string Find(std::string_view text) {
    std::string breaks(text.size(), NoBreak);
    if (text.empty()) return breaks;
    std::string copy;
    bool hasFlags = false;
    for (std::size_t at = 0; at < text.size();) {
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        std::string_view rest = text.substr(at);
        const char32_t code = Strings::PopCodePoint(rest);
        const std::size_t size = text.size() - at - rest.size();
        std::string_view standIn;
        if (size == 1) {
            standIn = kLetter;
        } else if (IsRegionalIndicator(code)) {
            standIn = kIdeograph;
            hasFlags = true;
        } else if (code == 0xFFFF) {
            standIn = kNonCharacter;
        }
        if (!standIn.empty()) {
            if (copy.empty()) copy = text;
            copy.replace(at, size, standIn);
        }
        at += size;
    }
    const std::string_view given = copy.empty() ? text : copy;
    set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(given.data()), given.size(), nullptr, breaks.data());
    if (hasFlags) MendFlags(text, breaks);
    return breaks;
}

}  // namespace narvelle::LineBreaks
