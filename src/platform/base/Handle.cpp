/*
 * Throws the `std::logic_error` for an empty handle, with the handle's type in the message.
 */
#include "platform/base/Handle.h"

#include <stdexcept>

#include "platform/base/Format.h"

namespace narvelle {

void ThrowEmptyHandle(const std::type_info& handleType) {
    throw std::logic_error(Format("An empty {} was used", TypeName(handleType)));
}

}  // namespace narvelle
