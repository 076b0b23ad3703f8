#pragma once

#include "platform/widgets/Image.h"

namespace narvelle {

/// Fills an image from a bundle, with a loading icon meanwhile. Only the picture asked for last is shown.
class PictureFetch : public Component {
public:
    static void Begin(Image* image, Handle<SceneObject> iconLoading, const std::string& assetName);
    /// Leaves the image transparent and the icon hidden.
    static void Clear(Image* image, SceneObject* iconLoading);

private:
    int _request = 0;
};

}  // namespace narvelle
