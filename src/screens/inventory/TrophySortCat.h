#pragma once

#include "platform/widgets/Image.h"

namespace narvelle {

class Inventory;

/// The button that shows one collectible's trophies.
class TrophySortCat : public Component {
public:
    void Init(Inventory* item);
    void SetSelected(bool selected) { selectedGO->SetActive(selected); }
    void OnSortClicked();

    Event<Inventory*> OnChosen;
    Inventory* inventory = nullptr;
    Handle<SceneObject> selectedGO;
    Handle<Image> inventoryIcon;
};

}  // namespace narvelle
