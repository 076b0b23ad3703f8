/*
 * Builds the ranking list of the award screen and plays the climb that follows a vote. Choosing a
 * category, sorting or searching changes the shared state, and UpdateCharacterList then filters,
 * sorts and hands the result to UpdateVoteList, which makes the rows. Pressing a row records the
 * character's rank and the order of the cast. UpdateVoteListAfterResult later lays the rows out in
 * that recorded order and starts OnAnimationRanking, which moves them to their new places. _rows
 * links the two steps, and isAnimating turns presses away meanwhile.
 */
#include "characters/CharacterManager.h"
#include "characters/VotingManager.h"
#include "core/CDebug.h"
#include "core/G.h"
#include "platform/tween/Tweens.h"
#include "screens/characters/award/UICharacterAward.h"
#include "ui/framework/Localize.h"

namespace narvelle {
namespace {

constexpr float kRowPitch = 150;
constexpr float kFirstRowOffset = 70;
constexpr int kRowsInView = 6;
constexpr float kClimbSeconds = 1;

// Places count from 0 and y falls down the list: place 0 lies at -70 and place 3 at -520.
Vec2 RowPosition(int place) { return {0, -kRowPitch * place - kFirstRowOffset}; }

}  // namespace

void UICharacterAward::OnAwardCategorySelected(ButtonAwardCategory* tab) {
    if (isAnimating) return;
    _poolButtonAwardCategory.Iterate([tab](ButtonAwardCategory* each) { each->SetIsActive(each == tab); }, true);
    _vote = tab->Vote();
    textTitleVote1->SetText(_vote->Title());
    textTitleVote2->SetText(_vote->Title());
    textVoteDescription->SetText(_vote->Description());
    // Set before the list is updated, because UpdateCharacterList chooses its order by this type.
    SetSortType(UISortType::rank);
    UpdateCharacterList();
}

void UICharacterAward::SetSortType(UISortType type) {
    _uiSortType = type;
    // The button names the order that it switches to.
    textSortBy->SetText(Localize(type == UISortType::rank ? "UICharacterAward_ButtonSort_Alphabet"
                                                          : "UICharacterAward_ButtonSort_Rank"));
}

void UICharacterAward::UI_PressedSort() {
    if (isAnimating) return;
    inputTextFind->SetText("");
    SetSortType(_uiSortType == UISortType::rank ? UISortType::alphabetically : UISortType::rank);
    SortVoteList();
}

void UICharacterAward::UI_PressedFind() {
    if (!isAnimating) FindCharacter();
}

void UICharacterAward::UpdateCharacterList() {
    G::Voting()->SetCurrentVotingPeriode(G::Voting()->GetActivePeriode());
    G::Character()->Find(inputTextFind->Text());
    if (_uiSortType == UISortType::alphabetically) {
        G::Character()->Sort(CharacterField::Name, SortType::Ascending);
    } else if (_vote) {
        G::Character()->Sort(_vote, SortType::Descending);
    } else {
        return CDebug::LogWarning("no vote selected");
    }
    UpdateVoteList(G::Character()->FilteredCharacters());
}

void UICharacterAward::UpdateVoteList(const std::vector<Character*>& characters) {
    // The buttons answer again before a climb has ended.
    _rankingAnimation.Stop();
    // Emptying _rows here restarts the place count for the refill below. Moves still running are
    // ended first, or they would drag a reused row away from its new position.
    for (ButtonAwardCharacterItem* row : std::exchange(_rows, {})) Tweens::KillAll(row->Object());

    std::vector<Character*> pictured;
    // A character for whom Expression() gives nothing gets no row, so a row's place can be smaller
    // than its rank suggests.
    std::ranges::copy_if(characters, std::back_inserter(pictured), &Character::Expression);
    _poolButtonAwardCharacterItem.Refill(pictured, [this](ButtonAwardCharacterItem* row, Character* character) {
        row->Init(character->GetNumOfVote(_vote), character);
        row->OnCharacterToVoteSelected.Resubscribe(this, &UICharacterAward::OnCharacterToVoteSelected);
        // The size before push_back is this row's place, so the first row gets 0.
        row->Object()->SetAnchoredPosition(RowPosition(static_cast<int>(_rows.size())));
        _rows.push_back(row);
    });
    containerAwardCharacterItem->SetSize({containerAwardCharacterItem->Size().X, kRowPitch * _rows.size()});
    textNotification->SetText(Localize("UICharacterAward_NoResult"));
    textNotification->SetActive(_rows.empty());
}

void UICharacterAward::OnCharacterToVoteSelected(ButtonAwardCharacterItem* row) {
    if (isAnimating || !_vote) return;
    _rankingAnimation.Stop();
    // Sorting by the vote first makes the rank and the recorded order belong to this vote, even if
    // the list was shown alphabetically.
    G::Character()->Sort(_vote, SortType::Descending);
    currentCharacter = row->character;
    currentCharacterRank = currentCharacter->Rank();
    // The whole cast, since the search is cleared before the climb is shown.
    listCharacterBeforeVote = G::Character()->SortedCharacters();
    ChangeState(UICharacterAwardState::SetVote);
}

void UICharacterAward::UpdateVoteListAfterResult() {
    inputTextFind->SetText("");
    SetSortType(UISortType::rank);
    G::Character()->Sort(_vote, SortType::Descending);
    // The sort above has updated the ranking, but the recorded list still has the old order, so
    // the rows start where they stood before the vote.
    UpdateVoteList(listCharacterBeforeVote);

    // Counts rows instead of using the rank itself, since characters without a row take no place.
    const auto newPlace =
        std::ranges::count_if(_rows, [this](auto* row) { return row->rank < currentCharacter->Rank(); });
    // Leaves two rows above the character but stops at the last six. For place 7 of 20 rows this
    // is min(5, 14) = 5, an offset of 680; near the top, or with few rows, the result is negative
    // and becomes 0.
    const auto rowsAbove = std::min(newPlace - 2, std::ssize(_rows) - kRowsInView);
    containerAwardCharacterItem->SetAnchoredPosition({0, std::max(kRowPitch * rowsAbove - kFirstRowOffset, 0.0f)});
    isAnimating = true;
    _rankingAnimation = StartRoutine(OnAnimationRanking());
}

Routine UICharacterAward::OnAnimationRanking() {
    co_await Seconds(0.5);
    const auto found = std::ranges::find(_rows, currentCharacter, &ButtonAwardCharacterItem::character);
    if (found == _rows.end()) co_return;
    // Keep the row itself, because after the sort below the iterator would point to whichever row
    // landed in that slot.
    ButtonAwardCharacterItem* own = *found;

    // Every row goes to its rank's place, since the server's counts may have moved others too.
    std::ranges::sort(_rows, {}, &ButtonAwardCharacterItem::rank);
    // Equal ranks still get separate places: ranks 1, 2, 2, 4 go to places 0, 1, 2, 3.
    for (int place = 0; ButtonAwardCharacterItem * row : _rows) {
        const Vec2 target = RowPosition(place++);
        if (row->Object()->AnchoredPosition() != target) Tweens::AnchoredMove(row, target, kClimbSeconds);
    }
    // The last sibling is drawn over the others, so the climbing row passes in front of them.
    own->Object()->SetAsLastSibling();

    // A smaller rank is better: going from 9 to 6 is a gain of 3. Without a gain, neither the
    // extra wait nor the rank animation runs.
    if (const int gain = currentCharacterRank - own->rank; gain > 0) {
        co_await Seconds(kClimbSeconds);
        own->AnimatingRankUp(gain);
    }
    co_await Seconds(1.1);
    isAnimating = false;
}

}  // namespace narvelle
