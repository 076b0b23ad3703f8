/*
 * Only registers the mask for reflection; the clipping is done in Modify.
 */
#include "platform/widgets/Mask.h"

#include "platform/reflect/Reflect.h"

namespace narvelle {

REFLECT(Mask) {}

}  // namespace narvelle
