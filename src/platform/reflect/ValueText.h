#pragma once

#include "platform/reflect/Value.h"

namespace narvelle {

/// A value's text form: "" for none, a list's length, an object's class.
std::string ValueText(const Value& value);

}  // namespace narvelle
