#pragma once

#include <functional>
#include <optional>
#include <unordered_map>

#include "characters/Character.h"
#include "characters/CharacterComparer.h"
#include "content/records/StoryRecords.h"
#include "core/engine/AbstractEngine.h"
#include "platform/base/Routine.h"

namespace narvelle {

/// Builds the cast, answers every question about it, and carries out the player's purchases, votes and ratings.
class CharacterManager : public AbstractEngine<CharacterManager> {
public:
    using CharacterList = std::vector<Character*>;
    using FetchRateCallback = std::function<void(const CharacterRate&)>;

    void PreInit() override;
    void InitializeEngine() override;

    /// In table order.
    const CharacterList& Characters() const { return _characters.All(); }
    Character* GetCharacter(int id) const { return _characters.Find(id); }
    /// Ignores case.
    Character* GetCharacterByFirstName(const std::string& firstName) const;
    const std::unordered_map<int, const CharacterCircleDB*>& CharacterCircles() const { return _circles; }
    void AddChapterCharacter(const ChapterCharacterDB& db);

    CharExpression* GetExpression(int id) const { return _expressionsByID.Find(id); }
    /// Ignores case.
    CharExpression* GetExpressionByAssetName(const std::string& assetName) const;
    /// A character id of 0 takes the whole cast; an appearance id of 0 takes all of that character's.
    std::vector<CharExpression*> GetExpressions(int charID, int appearanceID) const;
    const RowList<ExpressionPriceDB>& ExpressionPrices() const;
    const ExpressionPriceDB* GetExpressionPriceDB(ExpressionType type) const;
    /// True when the player owns it afterwards.
    bool BuyExpression(int id);

    /// The whole cast in the order of the last sort.
    const CharacterList& SortedCharacters() const { return _sorted; }
    /// The screens' working list, which the finds refill and the sorts reorder; they all return it.
    const CharacterList& FilteredCharacters() const { return _filtered; }
    const CharacterList& Find(const std::string& partOfName);
    /// Among the casts of an episode's chapters, the current episode's by default. Without such an episode: `Find`.
    const CharacterList& FindByEpisode(const std::string& partOfName);
    const CharacterList& FindByEpisode(int episodeID, const std::string& partOfName);
    /// Sorts both lists and renumbers the ranks. Without arguments it repeats the last order, at first by name.
    const CharacterList& Sort();
    const CharacterList& Sort(CharacterField field, SortType sortType);
    const CharacterList& Sort(const narvelle::Vote* vote, SortType sortType);

    bool Vote(int characterID, int voteID, VotingTicket* ticket);
    /// Votes that the server has not taken go again a minute from now, once however often this is asked meanwhile.
    void SendUnsentVotesLater();
    /// Every character that has a vote row in the category and period, the winner first.
    CharacterList GetWinner(int voteID, int votingPeriodeID) const;
    std::optional<CharacterList> GetWinner(int voteID, DateTime time) const;
    std::optional<CharacterList> GetPreviousWinner(int voteID, DateTime time) const;
    /// These replace the saved rows with the server's, as every login does.
    void FetchCharacterVote();
    void FetchChapterCharacterVote();

    /// True once the rating is on its way; `OnRate` tells how it went.
    bool Rate(int characterID, double value);
    bool Rate(const Character* character, double value) { return character && Rate(character->ID(), value); }
    /// An id of 0 or less fetches the whole cast. The callback, which may be empty, gets each summary that arrives.
    void FetchRateList(int characterID = 0, FetchRateCallback onUpdated = {});
    void FetchRateList(const Character* character, FetchRateCallback onUpdated);

    /// The category is null when it is unknown; the flag tells whether the votes were cast.
    Event<Character*, VotingTicket*, narvelle::Vote*, bool> OnVote;
    /// The character, the rating and whether the server took it.
    Event<Character*, double, bool> OnRate;
    Event<CharExpression*> OnBuyExpression;
    /// Every character has been answered for; the list has the highest `TotalRate` first.
    Event<const CharacterList&> OnFetchRateCompleted;

private:
    /// Votes that the server has not taken go again, and `onReplied`, which may be null, runs once it has replied to
    /// all of them.
    void SendUnsentVotes(Action onReplied);
    /// A waiting vote for a character that the content no longer has could never be sent.
    void dropUnsentVotesOfUnknownCharacters();
    void createCharacters();
    void createExpressions();
    void createChapterCharacters();
    void logCast() const;
    void logRanks() const;
    const CharacterList& filter(const CharacterList& candidates, const std::string& partOfName);
    std::optional<CharacterList> winnersOf(int voteID, const VotingPeriode* periode) const;
    template <class Row>
    void fetchVotes(RowList<Row>& rows, const RowList<Row>& unsent, int Row::*subject, const char* messageType,
                    const char* logName);
    void onAllUpdated();

    IndexedList<Character> _characters;
    IdIndex<Character, std::string> _charactersByFirstName;
    std::unordered_map<int, const CharacterCircleDB*> _circles;
    std::vector<std::unique_ptr<CharExpression>> _expressions;
    IdIndex<CharExpression> _expressionsByID;
    IdIndex<CharExpression, std::string> _expressionsByAssetName;
    CharacterList _sorted;
    CharacterList _filtered;
    CharacterComparer _characterComparer;
    RoutineHandle _resend;
};

}  // namespace narvelle
