#include "platform/base/Collation.h"

#include <utf8proc.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace narvelle {
namespace {

/// The text without accents and case; a text that is no UTF-8 stays as it is.
std::string BaseLetters(std::string_view text) {
    constexpr auto kOptions = utf8proc_option_t(UTF8PROC_DECOMPOSE | UTF8PROC_STRIPMARK | UTF8PROC_CASEFOLD);
    utf8proc_uint8_t* letters = nullptr;
    const auto size =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), text.size(), &letters, kOptions);
    const std::unique_ptr<utf8proc_uint8_t, void (*)(void*)> owner(letters, std::free);
    return size < 0 ? std::string(text) : std::string(reinterpret_cast<const char*>(letters), size);
}

}  // namespace

int CompareText(std::string_view a, std::string_view b) {
    const int order = BaseLetters(a).compare(BaseLetters(b));
    return order != 0 ? order : a.compare(b);
}

TextOrder::TextOrder(std::string_view text) : Letters(BaseLetters(text)), Text(text) {}

}  // namespace narvelle
