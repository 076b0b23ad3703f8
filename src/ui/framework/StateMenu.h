#pragma once

#include "platform/base/Enum.h"

namespace narvelle {

/// The screens. `storySynopsis` has no scene; it is only a mode of the floating menu.
enum class StateMenu {
    initial,
    storyMenu,
    storySynopsis,
    loadingStory,
    storyBackground,
    home,
    loadDialogue,
    playPrologue,
    playDialogue,
    characterGallery,
    characterAward,
    quiz,
    hiddenObject,
};
BOOST_DESCRIBE_ENUM(StateMenu, initial, storyMenu, storySynopsis, loadingStory, storyBackground, home, loadDialogue,
                    playPrologue, playDialogue, characterGallery, characterAward, quiz, hiddenObject)

}  // namespace narvelle
