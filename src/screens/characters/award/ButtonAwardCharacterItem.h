/*
 * Declares a ranking row that hands itself to its listeners when pressed, so that they can read
 * its character and rank.
 */
#pragma once

#include "platform/widgets/Animator.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace narvelle {

class Character;

/// One row of an award's ranking.
class ButtonAwardCharacterItem : public Component {
public:
    static constexpr int kLastRankWithMedal = 3;

    void Init(int totalVote, Character* shown);
    // Only shows the number and starts the animation; neither `rank` nor the row's place changes.
    void AnimatingRankUp(int rankUp);
    void UI_ButtonPressed() { OnCharacterToVoteSelected.Raise(this); }

    Event<ButtonAwardCharacterItem*> OnCharacterToVoteSelected;
    Character* character = nullptr;
    // Copied in Init, so it keeps the old rank until the row is filled again.
    int rank = 0;

private:
    friend Reflection<ButtonAwardCharacterItem>;

    Handle<Label> textRank;
    Handle<Label> textRankUp;
    Handle<Label> textName;
    Handle<Label> textTotalVote;
    Handle<Image> iconRank;
    Handle<Image> imageCharacter;
    Handle<Image> imagePanel;
    Handle<Animator> animator;
};

}  // namespace narvelle
