#pragma once

#include "platform/scene/Template.h"
#include "ui/results/IconView.h"

namespace narvelle {

class Chapter;

/// Every collectible of the game, with how many of it a chapter gave.
class CollectedInventoryView : public Component {
public:
    void OnBegin() override { Init(); }
    /// Makes the icons, once.
    void Init();
    void Set(const Chapter& chapter);
    void Reset();

    Handle<Label> title;
    TemplatePtr prefabIcon;
    Handle<SceneObject> container;
    std::vector<Handle<IconView>> allGamesInventory;
};

}  // namespace narvelle
