/*
 * Replaces an image's sprite with the one of the same base name in the current story's skin. The
 * work runs on show and again after each scene load while the component stays shown. Atlas images
 * are swapped at once through the UI manager, along with a control's state sprites, while big
 * frames come from resources or a story's bundle.
 */
#include "ui/widgets/UIImageExtension.h"

#include "content/AssetBundleManager.h"
#include "core/CDebug.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Scene.h"
#include "ui/framework/UIManager.h"

namespace narvelle {

std::string UIImageExtension::GetSpriteFilenameInAtlas(std::string_view filename) {
    return std::string(Strings::Cut(filename, "-").first);
}

void UIImageExtension::GetSpriteFromAtlasByStoryID(std::string_view filename,
                                                   const std::function<void(SpritePtr)>& callBack) {
    // The callback runs before this returns.
    callBack(G::UI()->GetSkinSprite(filename));
}

SpritePtr UIImageExtension::Skinned(const SpritePtr& sprite) {
    return sprite ? G::UI()->GetSkinSprite(GetSpriteFilenameInAtlas(sprite->Name())) : nullptr;
}

void UIImageExtension::OnCreate() { _imageTarget = Object()->GetComponent<Image>(); }

void UIImageExtension::OnShow() {
    UpdateUI();
    // What stays on show across scenes, like the status bar, follows a change of story too.
    Scene::Current().OnSceneLoaded.Subscribe(this, &UIImageExtension::UpdateUI);
}

void UIImageExtension::OnHide() { Scene::Current().OnSceneLoaded.Unsubscribe(this); }

void UIImageExtension::UpdateUI() {
    // The present sprite supplies the name to look up, so an image without one has nothing to go
    // by.
    if (type == EnumImageType::normal || !_imageTarget->Sprite()) return;
    // Set before the branch because SetSpriteFromAssetBundle builds its names from it.
    _storyID = G::UI()->currentStoryID;
    if (type == EnumImageType::assetBundle_frame_big) {
        SetSpriteFromAssetBundle(_imageTarget, "frame_big-", GetSpriteFilenameInAtlas(_imageTarget->Sprite()->Name()));
        return;
    }
    _imageTarget->SetSprite(Skinned(_imageTarget->Sprite()));
    Selectable* selectable = Object()->GetComponent<Selectable>();
    // State sprites matter just to controls that swap sprites, so other transitions are left
    // alone.
    if (selectable && selectable->Transition() == Transition::spriteSwap) CheckSelectableSprite(selectable);
}

void UIImageExtension::CheckSelectableSprite(Selectable* selectable) {
    const SpriteState& old = selectable->SpriteState();
    // A state without a sprite stays without one, as Skinned returns null for null.
    selectable->SetSpriteState({Skinned(old.Highlighted), Skinned(old.Pressed), Skinned(old.Disabled)});
}

void UIImageExtension::SetSpriteFromAssetBundle(Image* image, const std::string& bundle, const std::string& filename) {
    // With story 3, a sprite "corner-1" is cut to "corner" and becomes asset "corner-3" in bundle
    // "frame_big-3". Story 0 takes "corner-0" from the resources instead, with no fetch.
    const std::string assetName = Format("{}-{}", filename, _storyID);
    if (_storyID == 0) {
        CDebug::Log("nuro SetSpriteFromAssetBundle filename {}", assetName);
        image->SetSprite(Resources::Get<Sprite>("Sprites/frame_big-0/" + assetName));
        return;
    }
    G::AssetBundle()->FetchSprite(bundle + ToText(_storyID), assetName, image->Guard([image](SpritePtr sprite) {
        // A null answer leaves the former sprite in place.
        if (sprite) image->SetSprite(sprite);
    }));
}

REFLECT(UIImageExtension) { FIELDS(type); }

}  // namespace narvelle
