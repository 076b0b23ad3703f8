#pragma once

#include "dialogue/scenes/UIDialoguePrefab.h"

namespace narvelle {

// The scene scripts of the chapters that have no effects.

class UIDialogueS01E01C02 : public UIDialoguePrefab {
public:
    Handle<Image> imageUselessObject;
};

class UIDialogueS01E01C03 : public UIDialoguePrefab {
public:
    Handle<Image> imageUselessObject;
};

class UIDialogueS01E01C04 : public UIDialoguePrefab {};
class UIDialogueS01E01C05 : public UIDialoguePrefab {};

}  // namespace narvelle
