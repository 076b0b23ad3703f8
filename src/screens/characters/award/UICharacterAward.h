#pragma once

#include <map>

#include "core/collections/ObjectPool.h"
#include "platform/widgets/InputField.h"
#include "screens/characters/award/ButtonAwardCategory.h"
#include "screens/characters/award/ButtonAwardCharacterItem.h"
#include "ui/framework/UIPopup.h"

namespace narvelle {

class Button;
class GameItem;
class GameItemDiscount;
class Reward;
class UIMenuCharacterAward;

enum class UISortType { rank, alphabetically };
enum class UICharacterAwardState { listCharacter, SetVote, BuyVotingTicket };

/// The award screen: the ranking of a category, the page on which tickets are cast for one character, and the ticket
/// shop. The ranking is in UICharacterAwardRanking.cpp, and the cart and its result in UICharacterAwardVoting.cpp.
class UICharacterAward : public Component {
public:
    void OnBegin() override;
    void OnFrame() override;

    void ChangeState(UICharacterAwardState state);
    void UI_PressedExit();
    /// Turns from the ranking to the page of the cast, or back.
    void UI_PressedCast(bool show);
    void UI_PressedPreviousPeriod() {}

    // The ranking
    void OnAwardCategorySelected(ButtonAwardCategory* tab);
    void OnCharacterToVoteSelected(ButtonAwardCharacterItem* row);
    void UI_PressedSort();
    void UI_PressedFind();
    void UpdateCharacterList();
    void FindCharacter() { UpdateCharacterList(); }
    void SortVoteList() { UpdateCharacterList(); }
    void UpdateVoteList(const std::vector<Character*>& characters);
    /// Lays the rows out in their order before the vote, and lets the character's row climb.
    void UpdateVoteListAfterResult();
    Routine OnAnimationRanking();

    // The vote page; an index is a ticket kind's id less 1.
    void RefreshMenuSetVote();
    void UI_PressedVoteItem(int index);
    void UI_PressedVoteReset();
    void UI_PressedVote();
    void UI_PressedVoteClose() { ChangeState(UICharacterAwardState::listCharacter); }
    void UI_PressedCharacterAvatar();
    int calcTotalVote() const;
    void OnVotedResult();
    Routine VoteCounting(double totalVoteAdded);

    // The ticket shop
    void UI_PressedBuyVote() { ChangeState(UICharacterAwardState::BuyVotingTicket); }
    void RefreshShopVoteTicket();
    void UI_PressedBuyVoteTicket(int index);
    void UI_ConfirmBuyVoteTicket();
    void UI_PressedBuyVoteTicketClose();

    /// The number of tickets in the cart, by their kind's id.
    std::map<int, int> VotingCart;
    /// While it is set the buttons do nothing.
    bool isAnimating = false;

private:
    friend Reflection<UICharacterAward>;

    void OpenList();
    void OpenVotePage();
    void SwapPages(CanvasGroup* from, CanvasGroup* to);
    void SetSortType(UISortType type);
    void EmptyCart();
    void ShowCart();
    void SetBubble(Vec2 size, Vec2 position, std::string text);
    void AnnounceResult(double totalVoteAdded);
    void FlyToStatusBar(const Reward& reward);
    /// The ticket kind's picture in the shop.
    static SpritePtr TicketSprite(std::size_t index);

    Handle<Image> imageBackground;
    Handle<UIMenuCharacterAward> menuCast;
    Handle<UIPopup> popupLoading;

    Handle<CanvasGroup> panelVoteList;
    Handle<Image> buttonBack;
    Handle<SceneObject> containerAwardCategory, containerAwardCharacterItem;
    Handle<Label> textDay, textHour, textMinute;
    Handle<Label> textTitleVote1, textVoteDescription, textNotification, textSortBy, textFind;
    Handle<InputField> inputTextFind;
    TemplatePtr prefabAwardCategory, prefabAwardCharacterItem;

    Handle<CanvasGroup> panelSetVote, panelSetVoteOptions, containerBubbleSpeech;
    Handle<Label> textTitleVote2, textCharacterName, textTotalVote, textTotalVoteLabel, textButtonVote;
    Handle<Label> textBubbleSpeech, textWinnerBand;
    Handle<Image> imageCharacter, imageCharacterCircle, iamgeCharacterWinner;
    Handle<Button> buttonCharacter;
    std::vector<Handle<Label>> textVoteRemaining, textVoteWorth;
    std::vector<Handle<Image>> imageVoteTicket;

    Handle<CanvasGroup> panelSetVoteResult;
    Handle<Label> textCharacterNameResult, textTotalVoteAdded, textTotalVoteResult, textRewardValue;
    Handle<Image> imageCharacterResult, imageCharacterCircleResult, imageTrophy, imageReward;
    Handle<SceneObject> particleVoteResult;

    Handle<CanvasGroup> panelShopVoteTicket;
    std::vector<Handle<Label>> arrayTextShopVoteTicketName, arrayTextShopVoteTicketPrice;
    std::vector<Handle<Label>> arrayTextShopVoteTicketRemaining;
    std::vector<Handle<Image>> arraySpriteShopVoteTicket, arraySpriteShopVoteTicketCurrency;
    /// Whose terms each offer shows; null for the item's own.
    std::vector<const GameItemDiscount*> _shownTicketDiscounts;

    ObjectPool<ButtonAwardCategory> _poolButtonAwardCategory;
    ObjectPool<ButtonAwardCharacterItem> _poolButtonAwardCharacterItem;
    /// The rows on show, from the top.
    std::vector<ButtonAwardCharacterItem*> _rows;
    RoutineHandle _rankingAnimation;
    UISortType _uiSortType = UISortType::rank;
    UICharacterAwardState _state = UICharacterAwardState::listCharacter;
    Vote* _vote = nullptr;
    GameItem* _currentGameItem = nullptr;

    Character* currentCharacter = nullptr;
    /// These three are as they were before the vote.
    int currentCharacterRank = 0;
    int currentCharacterPreviousVote = 0;
    std::vector<Character*> listCharacterBeforeVote;
    bool _isRankChanged = false;
};

}  // namespace narvelle
