#include "ui/widgets/SizeFitter.h"

#include "platform/reflect/Reflect.h"

namespace narvelle {

void SizeFitter::OnBegin() { text = Object()->GetComponent<Label>(); }

void SizeFitter::OnFrame() {
    if (!text) return;
    // A label that wraps keeps its width, or it would become one endless line.
    Object()->SetSize({text->Wrap() ? Object()->Size().X : text->PreferredWidth(), text->PreferredHeight()});
}

REFLECT(SizeFitter) {}

}  // namespace narvelle
