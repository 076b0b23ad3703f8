#pragma once

#include "platform/widgets/Label.h"

namespace narvelle {

/// Keeps its rectangle at the size of its label's text.
class SizeFitter : public Component {
public:
    void OnBegin() override;
    void OnFrame() override;

private:
    Handle<Label> text;
};

}  // namespace narvelle
