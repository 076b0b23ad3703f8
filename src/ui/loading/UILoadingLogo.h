#pragma once

#include "platform/widgets/Image.h"

namespace narvelle {

/// The spinner of the loading screens.
class UILoadingLogo : public Component {
public:
    void OnShow() override;

    Handle<Image> imageLoadProcess;
};

}  // namespace narvelle
