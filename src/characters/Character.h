#pragma once

#include <functional>
#include <optional>

#include "characters/CharAppearance.h"
#include "characters/CharacterRate.h"
#include "core/collections/IndexedList.h"
#include "economy/rewards/Reward.h"
#include "platform/base/DateTime.h"

namespace narvelle {

class Vote;
class VotingPeriode;
class VotingTicket;

/// A member of the cast: its portraits, the chapter that unlocked it, and its votes and ratings.
class Character : public Owner {
public:
    using RateCallback = std::function<void(bool success, Character* character, double value)>;

    explicit Character(const CharacterDB& db);

    int ID() const { return _db.Id; }
    const std::string& FirstName() const { return _db.FirstName; }
    const std::string& LastName() const { return _db.LastName; }
    std::string Name() const { return _db.FirstName + " " + _db.LastName; }
    /// In the current language.
    std::string Description() const;
    CharType Type() const { return _db.Type; }

    /// In the order in which their first expressions were added.
    const std::vector<CharAppearance*>& Appearances() const { return _appearances.All(); }
    /// Makes the expression free or prices it, and files it under its appearance.
    void AddExpression(CharExpression* expression);
    int ExpressionID() const { return _saveData.ExpressionId; }
    void SetExpressionID(int id) { _saveData.ExpressionId = id; }
    /// The chosen expression; null when the content has none.
    CharExpression* Expression() const;

    int UnlockedOnChapterID() const { return _saveData.UnlockedOnChapterId; }
    void SetUnlockedOnChapterID(int id) { _saveData.UnlockedOnChapterId = id; }
    bool Unlocked() const { return UnlockedOnChapterID() > 0; }
    /// Unlocked in this run, by a chapter that has not been reset since.
    bool JustUnlocked() const { return _justUnlocked; }
    void SetJustUnlocked(bool justUnlocked) { _justUnlocked = justUnlocked; }
    /// The first chapter to unlock a character keeps it.
    void Unlock(int chapterID);
    void Reset() { _justUnlocked = false; }

    /// The place in the whole cast after the last sort, from 1.
    int Rank() const { return _rank; }
    void SetRank(int rank) { _rank = rank; }

    /// The row of the period that is running now, which is where new votes go.
    CharacterVoteSave* GetCharacterVoteSave(int voteID) const;
    /// Without a period these read the one that is shown, `VotingManager::CurrentVotingPeriode`. A null category has
    /// no row and no votes.
    CharacterVoteSave* GetCharacterVoteSave(const narvelle::Vote* vote) const;
    CharacterVoteSave* GetCharacterVoteSave(const narvelle::Vote* vote, const VotingPeriode* periode) const;
    int GetNumOfVote(const narvelle::Vote* vote) const;
    int GetNumOfVote(const narvelle::Vote* vote, const VotingPeriode* periode) const;
    int GetNumOfVote(const narvelle::Vote* vote, DateTime time) const;

    /// Counts and pays at once; the server's reply then overwrites the count.
    bool Vote(int voteID, int numOfVote);
    /// Spends one ticket. The caller sees to it that the player holds one.
    bool Vote(int voteID, VotingTicket* ticket);
    /// Pays once, whatever the number of votes.
    bool VoteByChapter(int chapterID, int numOfVote = 1);
    /// Sends a row of this character's votes, which the server's reply then overwrites. The row is kept from before it
    /// leaves until the server has taken it, to be sent again. `onReplied` may be null.
    void SendVote(const CharacterVoteSave& row, Action onReplied = nullptr);
    void SendVote(const ChapterCharacterVoteSave& row, Action onReplied = nullptr);
    /// Experience, then money, for one vote.
    const RewardList& VotingRewards() const { return _votingRewards; }
    void fetchReward(int multiplier = 1);

    /// The server's summary; none until a fetch has succeeded.
    const std::optional<narvelle::CharacterRate>& CharacterRate() const { return _characterRate; }
    void SetCharacterRate(std::optional<narvelle::CharacterRate> rate) { _characterRate = std::move(rate); }
    bool IsRated() const { return _characterRate && _characterRate->Rate > 0; }
    /// Sends a rating to the game server. The callback may be empty.
    bool Rate(double value, RateCallback onCompleted);

    std::string ToString() const;

private:
    template <class Row>
    void send(RowList<Row>& rows, RowList<Row>& unsent, const Row& row, const char* messageType, const char* logName,
              Action onReplied);

    const CharacterDB& _db;
    CharacterSave& _saveData;
    RewardList _votingRewards;
    IndexedList<CharAppearance> _appearances;
    std::optional<narvelle::CharacterRate> _characterRate;
    int _rank = 0;
    bool _justUnlocked = false;
};

}  // namespace narvelle
