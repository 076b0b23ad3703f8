#pragma once

#include "minigames/hidden_object/HiddenObjectScore.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace narvelle {

/// The results of a hidden-object game. It reveals the figures one by one, moves the star bar and saves the current
/// chapter's score and level.
class PanelGameOver : public Component {
public:
    void Show(const GameHiddenObjectData& data);

    /// Only says thank you.
    void UI_ButtonGiftPressed();
    /// Saves what the tally would, and leaves.
    void UI_ButtonSkipPressed();

private:
    friend Reflection<PanelGameOver>;

    Routine Tally();
    Routine Reveal(Label* label, std::string text);
    Routine FillStar(Image* star, float fill);
    void SaveResult();

    std::vector<Handle<Label>> listTextCombo;
    std::vector<Handle<Image>> listVStar;
    Handle<Label> textHighScore;
    Handle<Label> textMaxCombo;
    Handle<Label> textCashRewards;
    Handle<Label> textBonusBoost;
    Handle<Label> textBonusTime;
    Handle<Label> textBonusDrone;
    Handle<Label> textBonusHint;
    Handle<Label> textTotalEXP;
    Handle<Button> buttonSendCashToFriend;
    Handle<Label> textSendCashToFriend;
    Handle<Label> textSendCashToFriendValue;
    Handle<SceneObject> bubbleSpeech1;
    Handle<SceneObject> bubbleSpeech2;
    Handle<SceneObject> buttonSkip;
    Handle<SceneObject> buttonOpenRanking;

    GameHiddenObjectData _data;
    HiddenObjectScore _score;
    StarProgress _stars;
    bool _isSaved = false;
};

}  // namespace narvelle
