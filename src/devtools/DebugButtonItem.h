#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"

namespace narvelle {

/// One button of the developer console's list.
class DebugButtonItem : public Component {
public:
    void SetBtn(std::string label, Action callback);

    Handle<Button> btn;
    Handle<Label> text;
};

}  // namespace narvelle
