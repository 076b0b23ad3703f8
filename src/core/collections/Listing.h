#pragma once

#include <string>

#include "platform/base/Format.h"

namespace narvelle {

/// A list as an argument of a log line: every element's text form, each followed by a line break. The text is only
/// built when the line is written.
template <class List>
class Listing {
public:
    explicit Listing(const List& list) : _list(list) {}

    std::string ToString() const {
        std::string text;
        for (const auto& element : _list) text += ToText(element) + "\n";
        return text;
    }

private:
    const List& _list;
};

}  // namespace narvelle
