#pragma once

#include "platform/widgets/Label.h"

namespace narvelle {

/// A count of unread things that is hidden at zero.
class UnreadBadge : public Component {
public:
    void SetUnread(int unread);

    Handle<Label> label;
};

}  // namespace narvelle
