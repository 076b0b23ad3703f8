#pragma once

#include "screens/characters/previews/PreviewAvatarExpression.h"

namespace narvelle {

/// The customisation popup's preview, which can also share its picture.
class PreviewExpression : public PreviewAvatarExpression {
public:
    void ClickTestBtn();
};

}  // namespace narvelle
