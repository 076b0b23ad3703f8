#include "characters/Character.h"

#include "characters/CharacterManager.h"
#include "characters/VotingManager.h"
#include "content/DataManager.h"
#include "content/PlayerAccount.h"
#include "core/APITools.h"
#include "core/CDebug.h"
#include "core/G.h"
#include "core/Refuse.h"
#include "core/time/ODateTime.h"
#include "economy/PlayerManager.h"
#include "economy/rewards/RewardFactory.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

Character::Character(const CharacterDB& db)
    : _db(db),
      _saveData(*G::Data()->UserData.GetCharacterSave(db.Id)),
      _votingRewards{RewardFactory::CreateReward(RewardType::Exp, G::Player()->VoteExpReward()),
                     RewardFactory::CreateReward(RewardType::Money, G::Player()->VoteCashReward())} {}

std::string Character::Description() const { return Localize(_db.Description); }

void Character::AddExpression(CharExpression* expression) {
    const std::string& name = expression->Name();
    if (Strings::EqualsIgnoreCase(name, FirstName()) || Strings::ContainsIgnoreCase(name, "normal")) {
        expression->SetExpressionType(ExpressionType::Default);
        expression->SetBought(true);
        if (ExpressionID() <= 0) SetExpressionID(expression->ID());
    } else if (const ExpressionPriceDB* price = G::Character()->GetExpressionPriceDB(ExpressionType::Normal)) {
        expression->ApplyPrice(*price);
    } else {
        expression->SetExpressionType(ExpressionType::Normal);
    }
    const int appearanceID = expression->AppearanceID();
    CharAppearance* appearance = _appearances.Find(appearanceID);
    if (!appearance) appearance = _appearances.Emplace(appearanceID, appearanceID);
    appearance->AddExpression(expression);
}

CharExpression* Character::Expression() const { return G::Character()->GetExpression(ExpressionID()); }

void Character::Unlock(int chapterID) {
    CDebug::Log("trying to unlock character '{}' on chapter '{}'", ID(), chapterID);
    if (Unlocked()) {
        return CDebug::LogError("Character '{}' already unlocked on chapter '{}'", Name(), UnlockedOnChapterID());
    }
    SetUnlockedOnChapterID(chapterID);
    _justUnlocked = true;
}

CharacterVoteSave* Character::GetCharacterVoteSave(int voteID) const {
    return G::Data()->UserData.GetCharacterVoteSave(ID(), voteID, G::Voting()->GetActivePeriode()->ID());
}

CharacterVoteSave* Character::GetCharacterVoteSave(const narvelle::Vote* vote) const {
    return GetCharacterVoteSave(vote, G::Voting()->CurrentVotingPeriode());
}

CharacterVoteSave* Character::GetCharacterVoteSave(const narvelle::Vote* vote, const VotingPeriode* periode) const {
    return vote && periode ? G::Data()->UserData.GetCharacterVoteSave(ID(), vote->ID(), periode->ID()) : nullptr;
}

int Character::GetNumOfVote(const narvelle::Vote* vote) const {
    return GetNumOfVote(vote, G::Voting()->CurrentVotingPeriode());
}

int Character::GetNumOfVote(const narvelle::Vote* vote, const VotingPeriode* periode) const {
    const CharacterVoteSave* row = GetCharacterVoteSave(vote, periode);
    return row ? row->NumOfVote : 0;
}

int Character::GetNumOfVote(const narvelle::Vote* vote, DateTime time) const {
    return GetNumOfVote(vote, G::Voting()->GetVotingPeriode(time));
}

namespace {

/// Keeps the highest count that the server has not taken yet.
template <class Row>
void KeepUnsent(RowList<Row>& unsent, const Row& sent) {
    Row* kept = unsent.FindOrAdd(sent);
    if (kept->NumOfVote < sent.NumOfVote) *kept = sent;
}

/// Lets a kept row go once the server has taken a count as high.
template <class Row>
void ForgetSent(RowList<Row>& unsent, const Row& sent) {
    const Row* kept = unsent.Find(sent.Identity());
    if (kept && kept->NumOfVote <= sent.NumOfVote) unsent.Remove(kept);
}

}  // namespace

template <class Row>
void Character::send(RowList<Row>& rows, RowList<Row>& unsent, const Row& row, const char* messageType,
                     const char* logName, Action onReplied) {
    // The row waits in the save from before it leaves, since the next fetch would replace a vote that never reached the
    // server, and the game may close before the reply. It is on the disk by then, with all that the vote changed, since
    // the game may also be killed: the ticket must not be spent again on a vote that the server has counted.
    KeepUnsent(unsent, row);
    G::Data()->save();
    const auto onReply = [&rows, &unsent, row, logName, onReplied](const APIResponse<Row>& reply) {
        if (reply.ResponseCode != 0) {
            Log::Error("{} failed !!! : {}", logName, reply.ResponseDetail);
            G::Character()->SendUnsentVotesLater();
        } else {
            CDebug::LogError("{} Success ...", logName);
            ForgetSent(unsent, row);
            // A reply without a body reads as a success too, and must not wipe the count. The row is looked up anew,
            // since a fetch may have replaced the list meanwhile. Replies may come in any order, and one to an earlier
            // vote must not lower the count that the next vote adds to.
            if (reply.MessageBody.CharacterId > 0) {
                Row* counted = rows.FindOrAdd(reply.MessageBody);
                const int votes = std::max(counted->NumOfVote, reply.MessageBody.NumOfVote);
                *counted = reply.MessageBody;
                counted->NumOfVote = votes;
            }
        }
        if (onReplied) onReplied();
    };
    APITools::InvokeAPIAsync<Row, Row>(kCharacterVoteService, {.MessageType = messageType, .MessageBody = row},
                                       Guard(onReply));
}

void Character::SendVote(const CharacterVoteSave& row, Action onReplied) {
    UserData& data = G::Data()->UserData;
    send(data.CharacterVotes, data.UnsentCharacterVotes, row, "vote", "Vote", std::move(onReplied));
}

void Character::SendVote(const ChapterCharacterVoteSave& row, Action onReplied) {
    UserData& data = G::Data()->UserData;
    send(data.ChapterCharacterVotes, data.UnsentChapterCharacterVotes, row, "voteByChapter", "Vote by chapter",
         std::move(onReplied));
}

bool Character::Vote(int voteID, int numOfVote) {
    CDebug::Log("Vote : {}, {}", voteID, numOfVote);
    // Content's expressions can ask for any count, and a sum past the range stops at its end.
    if (numOfVote < 1) return Refuse("Vote : no vote in {} for '{}' !!!", numOfVote, Name());
    CharacterVoteSave* row = GetCharacterVoteSave(voteID);
    row->NumOfVote = ToInt(static_cast<double>(row->NumOfVote) + numOfVote);
    row->VoteTime = static_cast<double>(ODateTime::Now().Ticks());
    fetchReward(numOfVote);
    SendVote(*row);
    return true;
}

bool Character::Vote(int voteID, VotingTicket* ticket) {
    if (!ticket || ticket->NumOfVote() <= 0) return false;
    // Spent before the vote leaves, so that the save that goes with it holds both.
    ticket->SetNumOfTicket(ticket->NumOfTicket() - 1);
    return Vote(voteID, ticket->NumOfVote());
}

bool Character::VoteByChapter(int chapterID, int numOfVote) {
    CDebug::LogError("VoteByChapter : {}, {}", chapterID, numOfVote);
    if (numOfVote < 1) return Refuse("VoteByChapter : no vote in {} for '{}' !!!", numOfVote, Name());
    ChapterCharacterVoteSave* row = G::Data()->UserData.GetChapterCharacterVoteSave(ID(), chapterID);
    row->NumOfVote = ToInt(static_cast<double>(row->NumOfVote) + numOfVote);
    fetchReward();
    SendVote(*row);
    return true;
}

void Character::fetchReward(int multiplier) {
    CDebug::Log("Player Before : {}", G::Player());
    FetchEach(_votingRewards, multiplier);
    CDebug::Log("Player After : {}", G::Player());
}

bool Character::Rate(double value, RateCallback onCompleted) {
    CDebug::LogError("Character.Rate({})", value);
    const CharacterRateRateRequest body{.CharacterId = ID(), .UserName = PlayerAccount::UserName(), .Rate = value};
    CDebug::LogError("CharacterRateRateRequest : {}", body);
    APITools::InvokeAPIAsync<CharacterRateRateRequest, NoBody>(
        kCharacterRateService, {.MessageType = "rate", .MessageBody = body},
        Guard([this, value, onCompleted = std::move(onCompleted)](const APIResponse<NoBody>& reply) {
            const bool success = reply.ResponseCode == 0;
            if (onCompleted) onCompleted(success, this, value);
            CDebug::LogError("OnRate : {}", success);
        }));
    return true;
}

std::string Character::ToString() const {
    return Format("Character ###########\nCharacterDB : {}\nCharacterSave : {}", _db, _saveData);
}

REFLECT(Character) {
    PROPERTIES(ID, FirstName, LastName, Name, Description, Type, Appearances, ExpressionID, Expression,
               UnlockedOnChapterID, Unlocked, JustUnlocked, Rank, VotingRewards, CharacterRate, IsRated);
    METHODS(Unlock, Reset, VoteByChapter, ToString);
    OVERLOAD(GetCharacterVoteSave, CharacterVoteSave*, (int) const);
    OVERLOAD(Vote, bool, (int, int));
}

REFLECT(CharacterRate) { RECORD_FIELDS(); }

}  // namespace narvelle
