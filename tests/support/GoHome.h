#pragma once

#include "playtest/Playtest.h"

namespace narvelle {

/// From the start-up screen to the home screen of the sample's first story, past any unread news.
inline void GoHome(Playtest player) {
    player.Tap("buttonPlay");
    player.Wait(5);
    if (player.Shows("panelNews")) player.Tap("panelNews/closeBtn");
    player.Tap("Button Story 0");
    player.Tap("buttonPlayStory");
    player.Reach("buttonContinueStory");
}

}  // namespace narvelle
