/*
 * Shows a positive count, and hides itself for zero or less.
 */
#include "ui/status/UnreadBadge.h"

#include "platform/reflect/Reflect.h"

namespace narvelle {

void UnreadBadge::SetUnread(int unread) {
    SetActive(unread > 0);
    if (unread > 0) label->SetText(ToText(unread));
}

REFLECT(UnreadBadge) { FIELDS(label); }

}  // namespace narvelle
