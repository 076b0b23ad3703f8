/*
 * Runs the voting step for currentCharacter, from filling the cart to showing the rewards.
 * VotingCart maps a ticket's id to how many of them are set aside; presses on the items change it
 * and ShowCart redraws the counts from it. UI_PressedVote leads to OnVotedResult, which casts the
 * tickets and swaps the panels, and then VoteCounting runs the totals, calls AnnounceResult and
 * plays the rewards one after another. The character, the vote and the rank before voting must
 * already be set, since the result is measured against them. isAnimating stays set from the cast
 * until the last reward, so the cart cannot change in between.
 */
#include "characters/CharacterManager.h"
#include "characters/VotingManager.h"
#include "content/AssetBundleManager.h"
#include "core/AnimationUtil.h"
#include "core/CDebug.h"
#include "platform/base/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "screens/characters/CharacterPictures.h"
#include "screens/characters/award/UICharacterAward.h"
#include "services/account/UserManager.h"
#include "ui/framework/Localize.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/status/UIPanelFloatingMainMenu.h"
#include "ui/status/UIStatus.h"
#include "ui/widgets/UIAnimation.h"

namespace narvelle {

void UICharacterAward::RefreshMenuSetVote() {
    EmptyCart();
    particleVoteResult->SetActive(false);
    G::AssetBundle()->FetchSprite("award-tavrin",
                                  Guard([this](SpritePtr sprite) { iamgeCharacterWinner->SetSprite(sprite); }));
    textCharacterName->SetText(currentCharacter->Name());
    // Disabled before the request, so that a callback that arrives at once still leaves the button
    // enabled.
    buttonCharacter->SetInteractable(false);
    CharacterPictures::ShowPortrait(imageCharacter, imageCharacterCircle, currentCharacter,
                                    [this] { buttonCharacter->SetInteractable(true); });
    containerBubbleSpeech->SetAlpha(0);
    SetBubble({530, 255}, {55, 550}, Localize("UICharacterAward_Bubble_ChooseVote"));
    textWinnerBand->SetText(Localize("UICharacterAward_Winner_PreviousWinner") + " " + _vote->Name());
}

void UICharacterAward::SetBubble(Vec2 size, Vec2 position, std::string text) {
    containerBubbleSpeech->Object()->SetSize(size);
    containerBubbleSpeech->Object()->SetAnchoredPosition(position);
    textBubbleSpeech->SetText(std::move(text));
}

void UICharacterAward::UI_PressedCharacterAvatar() { G::Popup()->ShowCharacterCard(currentCharacter); }

void UICharacterAward::UI_PressedVoteReset() {
    if (!isAnimating) EmptyCart();
}

void UICharacterAward::EmptyCart() {
    VotingCart.clear();
    ShowCart();
}

void UICharacterAward::ShowCart() {
    textTotalVote->SetText(FormatF(calcTotalVote()));
    for (std::size_t i = 0; i < textVoteRemaining.size(); ++i) {
        // Slot i stands for the ticket with id i + 1. A slot without a ticket is hidden together
        // with its parent object.
        const VotingTicket* ticket = G::Voting()->GetVotingTicket(static_cast<int>(i) + 1);
        imageVoteTicket[i]->Object()->Parent()->SetActive(ticket != nullptr);
        if (!ticket) continue;
        // Uses find and not the index operator, which would add an entry to the cart just by
        // drawing it.
        const auto inCart = VotingCart.find(ticket->ID());
        // With 5 tickets owned and 2 in the cart, the slot shows 3.
        const int remaining = ticket->NumOfTicket() - (inCart == VotingCart.end() ? 0 : inCart->second);
        textVoteRemaining[i]->SetText(Format("{} : {}", Localize("UICharacterAward_VoteRemaining"), remaining));
        textVoteWorth[i]->SetText(Format("+{}", ticket->NumOfVote()));
        imageVoteTicket[i]->SetSprite(TicketSprite(i));
    }
}

void UICharacterAward::UI_PressedVoteItem(int index) {
    const VotingTicket* ticket = G::Voting()->GetVotingTicket(index + 1);
    if (isAnimating || !ticket) return;
    CDebug::Log("{}", ticket->ID());
    // The index operator creates the entry at 0 when the ticket is new to the cart. If none is
    // owned, that zero entry stays, but it adds nothing to the total and casts nothing.
    int& count = VotingCart[ticket->ID()];
    // The cart never takes more of a ticket than the player owns; one press beyond that leads to
    // buying more.
    if (count >= ticket->NumOfTicket()) return ChangeState(UICharacterAwardState::BuyVotingTicket);
    ++count;
    ShowCart();
}

// Adds count times worth for each ticket: two worth 5 and one worth 10 make 20. The sum is kept as
// a double, so that large products do not overflow int before the conversion. The lookup is not
// checked for null, because UI_PressedVoteItem adds an id only after finding its ticket.
int UICharacterAward::calcTotalVote() const {
    // What a ticket casts comes from the database.
    double total = 0;
    for (const auto& [id, count] : VotingCart)
        total += count * static_cast<double>(G::Voting()->GetVotingTicket(id)->NumOfVote());
    return ToInt(total);
}

void UICharacterAward::UI_PressedVote() {
    if (isAnimating || calcTotalVote() == 0) return;
    // The server counts votes only for an account that it has accepted, and a fetch would replace any other.
    if (!G::User()->Initialized()) return G::Popup()->Notify(Localize("UICharacterAward_Vote_Unavailable"));
    popupLoading->Show();
    OnVotedResult();
}

void UICharacterAward::OnVotedResult() {
    CDebug::Log("OnVotedResult... : {}", VotingCart.size());
    // Read before the votes are cast, because VoteCounting counts up from the old total.
    currentCharacterPreviousVote = currentCharacter->GetNumOfVote(_vote);
    for (const auto& [id, count] : VotingCart) {
        CDebug::Log("[{}, {}]", id, count);
        VotingTicket* ticket = G::Voting()->GetVotingTicket(id);
        // Each ticket is cast by its own call, so a count of 3 makes three calls.
        for (int i = 0; i < count; ++i) G::Character()->Vote(currentCharacter->ID(), _vote->ID(), ticket);
    }
    popupLoading->ForceHide();

    const int totalVoteAdded = calcTotalVote();
    textCharacterNameResult->SetText(currentCharacter->Name());
    CharacterPictures::ShowPortrait(imageCharacterResult, imageCharacterCircleResult, currentCharacter);
    textTotalVoteResult->SetText(FormatF(currentCharacterPreviousVote));
    textTotalVoteAdded->SetText(Format("+{}", totalVoteAdded));
    textRewardValue->SetText("0");

    // Set before the fades begin, so that a second press cannot cast the same cart again.
    isAnimating = true;
    UIAnimation::FadeOut(containerBubbleSpeech);
    // The panels are swapped only after the options have faded out, and the counting starts only
    // after the result has faded in.
    UIAnimation::FadeOut(panelSetVoteOptions, [this, totalVoteAdded] {
        panelSetVoteOptions->SetActive(false);
        imageTrophy->SetActive(false);
        panelSetVoteResult->SetActive(true);
        // AnnounceResult fades this label to 0, so it has to be made visible again for the next
        // vote.
        textTotalVoteAdded->SetAlpha(1);
        UIAnimation::FadeIn(panelSetVoteResult, [this, totalVoteAdded] { StartRoutine(VoteCounting(totalVoteAdded)); });
    });
}

// Moves the added votes into the total in about one second, whatever their number, since each
// frame takes a share proportional to its duration. With 200 votes, a frame of 0.02 seconds takes
// 4.
Routine UICharacterAward::VoteCounting(double totalVoteAdded) {
    for (double counter = totalVoteAdded; counter > 0;) {
        co_await NextFrame();
        // Clamping at 0 makes the last frame show exactly the old total plus the added votes, and
        // ends the loop.
        counter = std::max(counter - totalVoteAdded * Time::Delta(), 0.0);
        textTotalVoteAdded->SetText("+" + FormatF(counter));
        textTotalVoteResult->SetText(FormatF(currentCharacterPreviousVote + totalVoteAdded - counter) + " points");
    }
    AnnounceResult(totalVoteAdded);
    co_await Seconds(0.5);

    const RewardList rewards = currentCharacter->VotingRewards();
    for (const auto& reward : rewards) {
        FlyToStatusBar(*reward);
        // One flight lasts four steps of 0.5 seconds. Waiting 2.1 lets it finish before the next
        // one reuses the same image.
        co_await Seconds(2.1);
    }
    if (!rewards.empty()) {
        // Counts up to the last reward's value times the votes cast: a value of 3 and 20 votes
        // give 60.
        AnimationUtil::AnimateScore(0, rewards.back()->RewardValue() * totalVoteAdded, textRewardValue, nullptr, 1);
    }
    CDebug::Log("is vote animating finish");
    isAnimating = false;
}

void UICharacterAward::AnnounceResult(double totalVoteAdded) {
    Tweens::Fade(textTotalVoteAdded, 0, UIAnimation::DURATION_FADE);
    // The bubble was faded out when the votes were cast, so its new size and text are set before
    // it appears again.
    SetBubble({910, 255}, {240, 520},
              Format("{} {} {} {}", Localize("UICharacterAward_Bubble_SuccessCast1"), FormatF(totalVoteAdded),
                     Localize("UICharacterAward_Bubble_SuccessCast2"), currentCharacter->Name()));
    UIAnimation::FadeIn(containerBubbleSpeech);

    // The new votes count towards the rank only once the cast is sorted again.
    G::Character()->Sort(_vote, SortType::Descending);
    const int rank = currentCharacter->Rank();
    // A smaller number is better, so going from 5 to 3 counts as a change, while an equal or worse
    // rank does not.
    _isRankChanged = rank < currentCharacterRank;
    particleVoteResult->SetActive(_isRankChanged);
    // The trophy needs both a climb and a medal rank. The rank is part of the icon's name, so rank
    // 2 asks for Icon_SquirrelTrophy_2.
    if (_isRankChanged && rank <= ButtonAwardCharacterItem::kLastRankWithMedal) {
        imageTrophy->SetSprite(CharacterPictures::Icon(Format("Icon_SquirrelTrophy_{}", rank)));
        imageTrophy->SetActive(true);
    }
}

void UICharacterAward::FlyToStatusBar(const Reward& reward) {
    constexpr float kStep = 0.5f;
    const bool isExp = reward.Type() == RewardType::Exp;
    const bool isMoney = reward.Type() == RewardType::Money;
    // Experience and money fly to their own spots; other kinds go to the origin without a sprite.
    const Vec2 target = isExp ? Vec2{-393, 553} : isMoney ? Vec2{215, 553} : Vec2{};

    textRewardValue->SetText("0");
    imageReward->SetSprite(isExp || isMoney ? CharacterPictures::Icon(isExp ? "Icon_XpRewards" : "Icon_CashRewards")
                                            : nullptr);
    // The previous flight left the image at its target with scale 0, so both are reset before it
    // is shown.
    imageReward->Object()->SetAnchoredPosition({600, -138});
    imageReward->Object()->SetScale({0, 0});
    imageReward->SetActive(true);
    Tweens::Sequence(this)
        .Append(Tweens::Scale(imageReward, 1.15f, kStep))
        .Append(Tweens::Scale(imageReward, 1.0f, kStep))
        .Append(Tweens::LocalJump(imageReward, target, -300, 1, kStep))
        .Append(Tweens::Scale(imageReward, 0.0f, kStep))
        .OnComplete([this, isExp, isMoney] {
            // The player's figures are refreshed only when the icon has landed, and only the one
            // that the reward concerns.
            imageReward->SetActive(false);
            UIStatus* status = G::Popup()->floatingMainMenu->panelStatus;
            if (isMoney) status->UpdatePlayerMoney();
            if (isExp) status->UpdatePlayerEXP();
        });
}

}  // namespace narvelle
