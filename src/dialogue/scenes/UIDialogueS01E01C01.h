#pragma once

#include "dialogue/scenes/UIDialoguePrefab.h"

namespace narvelle {

/// The effects of the first story's first chapter: an explosion and a flying machine.
class UIDialogueS01E01C01 : public UIDialoguePrefab {
public:
    void OnCreate() override;
    void UI_BackgroundShake();
    void UI_ShowDrone();
    void UI_HideDrone();
    void UI_ShowForest() { dialogue->HideAllCharacter(); }

    Handle<Image> _imageDrone;
    Handle<Image> _imageBoom;
    Handle<Image> _imageFlash;
};

}  // namespace narvelle
