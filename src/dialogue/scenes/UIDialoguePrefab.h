#pragma once

#include "dialogue/UIDialogue.h"
#include "platform/widgets/Image.h"

namespace narvelle {

/// The base of a chapter's scene script, which holds that chapter's special effects. Its template is named by the
/// chapter's `PrefabFile`, and scripts address it by that name.
class UIDialoguePrefab : public Component {
public:
    Handle<UIDialogue> dialogue;

protected:
    /// Swells the image to its size, shrinks it away in that many seconds and hides it.
    Tween Burst(Image* image, float shrinkSeconds);
};

}  // namespace narvelle
