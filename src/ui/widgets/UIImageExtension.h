#pragma once

#include "platform/widgets/Image.h"
#include "platform/widgets/Selectable.h"

namespace narvelle {

enum class EnumImageType { normal, atlas, assetBundle_frame_big };
BOOST_DESCRIBE_ENUM(EnumImageType, normal, atlas, assetBundle_frame_big)

/// Gives the image on its object, and a control's state sprites, the current story's skin whenever it is shown.
class UIImageExtension : public Component {
public:
    /// What stands before the first "-".
    static std::string GetSpriteFilenameInAtlas(std::string_view filename);
    static void GetSpriteFromAtlasByStoryID(std::string_view filename, const std::function<void(SpritePtr)>& callBack);
    /// The current story's variant of a sprite of any story; null for null.
    static SpritePtr Skinned(const SpritePtr& sprite);

    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void UpdateUI();

    EnumImageType type = EnumImageType::atlas;

private:
    static void CheckSelectableSprite(Selectable* selectable);
    void SetSpriteFromAssetBundle(Image* image, const std::string& bundle, const std::string& filename);

    Handle<Image> _imageTarget;
    int _storyID = 0;
};

}  // namespace narvelle
