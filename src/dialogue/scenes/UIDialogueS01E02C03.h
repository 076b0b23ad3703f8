#pragma once

#include "dialogue/scenes/UIDialoguePrefab.h"

namespace narvelle {

/// The effect of the first story's last chapter: a burst of sound.
class UIDialogueS01E02C03 : public UIDialoguePrefab {
public:
    void OnCreate() override { _imageBaam->SetActive(false); }
    void UI_ShowBaam();

    Handle<Image> _imageBaam;
};

}  // namespace narvelle
