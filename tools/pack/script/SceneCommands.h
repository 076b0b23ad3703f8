#pragma once

#include <string_view>

namespace narvelle::pack {

enum class Argument { None, Picture, Label, OptionCount, OptionNumber };
enum class Flow {
    GoesOn,  ///< the next node follows at once
    Pauses,  ///< the method moves the dialogue on when it has finished
    Leaves,  ///< the next line is never reached from here
};

/// What an "@" line of a script stands for: a method of the dialogue player or of a chapter's template.
struct SceneCommand {
    std::string_view Name;
    std::string_view Object;
    std::string_view Method;
    Flow Then;
    Argument Takes = Argument::None;
};

inline constexpr std::string_view kPlayerObject = "UIDialogue";

// clang-format off
inline constexpr SceneCommand kSceneCommands[] = {
    {"scene",          kPlayerObject, "UI_ChangeBackgroundReset",      Flow::Pauses, Argument::Picture},
    {"background",     kPlayerObject, "UI_ChangeBackground",           Flow::Pauses, Argument::Picture},
    {"split-scene",    kPlayerObject, "UI_ChangeBackgroundSplitReset", Flow::Pauses, Argument::Picture},
    {"split",          kPlayerObject, "UI_ChangeBackgroundSplit",      Flow::Pauses, Argument::Picture},
    {"blackout",       kPlayerObject, "UI_HideBackground",             Flow::Pauses},
    {"clear",          kPlayerObject, "UI_HideAllCharacter",           Flow::Pauses},
    {"grey",           kPlayerObject, "UI_BackgroundGrayscale",        Flow::GoesOn},
    {"colour",         kPlayerObject, "UI_BackgroundFullcolor",        Flow::GoesOn},
    {"hide-controls",  kPlayerObject, "HidePanelUI",                   Flow::GoesOn},
    {"show-controls",  kPlayerObject, "ShowPanelUI",                   Flow::GoesOn},
    {"hub",            kPlayerObject, "UI_DialogueCheckPointStart",    Flow::GoesOn, Argument::OptionCount},
    {"visited",        kPlayerObject, "UI_DialogueCheckPointFinish",   Flow::Pauses, Argument::OptionNumber},
    {"jump",           kPlayerObject, "UI_GotoDialogueNode",           Flow::Leaves, Argument::Label},
    {"finish-part",    kPlayerObject, "UI_CompleteSubChapter",         Flow::Leaves},
    {"finish-chapter", kPlayerObject, "UI_EndDialogue",                Flow::Leaves},
    {"shake",          "UIDialogueS01E01C01", "UI_BackgroundShake",    Flow::Pauses},
    {"show-moth",      "UIDialogueS01E01C01", "UI_ShowDrone",          Flow::GoesOn},
    {"hide-moth",      "UIDialogueS01E01C01", "UI_HideDrone",          Flow::GoesOn},
    {"show-forest",    "UIDialogueS01E01C01", "UI_ShowForest",         Flow::GoesOn},
    {"burst",          "UIDialogueS01E02C03", "UI_ShowBaam",           Flow::Pauses},
    {"game-over",      "UIDialogueS07E01C02", "UI_ShowGameOver",       Flow::Pauses},
};
// clang-format on

}  // namespace narvelle::pack
