/*
 * Keeps a request counter on the image's own object, so that a late answer can be told from the
 * current one.
 */
#include "ui/widgets/PictureFetch.h"

#include "content/AssetBundleManager.h"
#include "core/G.h"

namespace narvelle {

void PictureFetch::Begin(Image* image, Handle<SceneObject> iconLoading, const std::string& assetName) {
    // This also adds the component if it is missing, which the lookup below relies on.
    Clear(image, iconLoading);
    iconLoading->SetActive(true);
    PictureFetch* fetch = image->Object()->GetComponent<PictureFetch>();
    const auto finish = fetch->Guard([=, request = fetch->_request](SpritePtr sprite) {
        // If request 4 is pending and another Begin or Clear makes the counter 5, answer 4 is
        // dropped here.
        if (request != fetch->_request) return;
        iconLoading->SetActive(false);
        image->SetSprite(std::move(sprite));
        image->SetAlpha(1);
    });
    G::AssetBundle()->FetchSprite(assetName, finish, [finish] { finish(nullptr); });
}

void PictureFetch::Clear(Image* image, SceneObject* iconLoading) {
    ++image->Object()->GetOrAddComponent<PictureFetch>()->_request;
    image->SetAlpha(0);
    iconLoading->SetActive(false);
}

}  // namespace narvelle
