/*
 * Builds the cast and its expressions from the content tables, then answers lookups, searches and
 * sorts, and handles purchases, votes and ratings. The whole cast is kept in _sorted, which gives
 * the ranks, while _filtered is the one result list that searches refill and sorts reorder. Votes
 * live in the user data: after a logon the waiting ones are sent first, and then the server's
 * lists replace the local ones without lowering a count that still waits. Server calls are
 * answered later through callbacks, and events pass the outcomes of purchases, votes and ratings
 * on to listeners.
 */
#include "characters/CharacterManager.h"

#include "characters/VotingManager.h"
#include "content/ContentErrors.h"
#include "content/DataManager.h"
#include "content/GameDBEngine.h"
#include "content/PlayerAccount.h"
#include "core/APITools.h"
#include "core/Accessor.h"
#include "core/CDebug.h"
#include "economy/PlayerManager.h"
#include "platform/reflect/Reflect.h"
#include "story/ChapterManager.h"
#include "story/EpisodeManager.h"

namespace narvelle {

using CharacterList = CharacterManager::CharacterList;

namespace {

/// Raises each count to the one that waits for the server, which this device has counted already, so that a fetch can't
/// lower the count that the next vote adds to.
template <class Row>
void CountUnsent(RowList<Row>& rows, const RowList<Row>& unsent) {
    for (const Row& kept : unsent) {
        // A waiting vote that the server does not list gets a row of its own. With 5 waiting, a
        // fetched 3 becomes 5 and a fetched 8 stays 8.
        Row* row = rows.FindOrAdd(kept);
        row->NumOfVote = std::max(row->NumOfVote, kept.NumOfVote);
    }
}

}  // namespace

G_ACCESSOR(Character, CharacterManager);

void CharacterManager::PreInit() {
    // Chapters must exist before the cast is assigned to them, and the voting categories before
    // logCast goes through them.
    InitializeAfter(G::Chapter(), G::Voting());
    PlayerAccount::OnLoggedOn().Resubscribe(this, [this] {
        // The fetches wait until each waiting vote has been answered, so that the server's lists
        // can already include those votes. With none waiting they start at once.
        SendUnsentVotes([this] {
            FetchCharacterVote();
            FetchChapterCharacterVote();
        });
    });
    AbstractEngine::PreInit();
}

void CharacterManager::InitializeEngine() {
    if (!CanInitialize()) return;
    Log::Info("CharacterManager Initialized...");
    // The characters come first because each later step looks them up by id. Dropping votes before
    // the cast exists would find every character unknown and throw away all waiting votes.
    createCharacters();
    dropUnsentVotesOfUnknownCharacters();
    createExpressions();
    createChapterCharacters();
    logCast();
    Sort();
    AbstractEngine::InitializeEngine();
}

void CharacterManager::createCharacters() {
    // Back to names in ascending order with no voting category, which is the order that the Sort
    // at the end of the initialization applies.
    _characterComparer = {};
    _characters.Clear();
    _charactersByFirstName.Clear();
    for (const CharacterDB& row : G::GameDB()->DB()->Characters) {
        // The first row with an id wins; later ones are reported and left out.
        if (GetCharacter(row.Id)) {
            ReportBadRow("Characters", row.Id, "the Id is used twice");
        } else {
            // Character keeps a reference to its row, not a copy, so the content table must
            // neither move nor go away while the cast is in use.
            _charactersByFirstName.Add(Strings::ToLower(row.FirstName), _characters.Emplace(row.Id, row));
        }
    }
    // Both lists start with the whole cast. They hold plain pointers, so they have to be refilled
    // whenever the characters are rebuilt.
    _sorted = _filtered = Characters();

    _circles.clear();
    for (const CharacterCircleDB& row : G::GameDB()->DB()->CharacterCircles) {
        Log::Info("DB id {} {}", row.Id, row.Color);
        // Stores the address of the content row, which ties the circles to the lifetime of that
        // table as well.
        _circles.emplace(row.Id, &row);
    }
}

void CharacterManager::createExpressions() {
    _expressions.clear();
    for (const ExpressionDB& row : G::GameDB()->DB()->Expressions) {
        if (Character* character = GetCharacter(row.CharId)) {
            // The manager owns the expression; the character and the indexes below only point to
            // it. The save row is bound by reference, so buying writes straight into the user
            // data.
            _expressions.push_back(
                std::make_unique<CharExpression>(row, *G::Data()->UserData.GetExpressionSave(row.Id)));
            // Besides filing the expression under its appearance, this makes it free or sets its
            // price, and may choose it as the character's current one.
            character->AddExpression(_expressions.back().get());
        } else {
            ReportBadRow("Expressions", row.Id, Format("No Char found for Id '{}'", row.CharId));
        }
    }
    _expressionsByID.Clear();
    _expressionsByAssetName.Clear();
    // Goes through the characters rather than _expressions, because an appearance ignores an id
    // that it already has. Such a repeated expression stays owned but does not enter the indexes.
    for (CharExpression* expression : GetExpressions(0, 0)) {
        _expressionsByID.Add(expression->ID(), expression);
        _expressionsByAssetName.Add(Strings::ToLower(expression->AssetName()), expression);
    }
}

// The dialogue loader adds speakers only as it loads their scripts. Without the table, a chapter resumed after a
// restart would neither unlock nor pay for those who spoke before it. Adding is idempotent, so the loader's speakers
// join once.
void CharacterManager::createChapterCharacters() {
    for (const ChapterCharacterDB& row : G::GameDB()->DB()->ChapterCharacters) {
        // Both ids are checked here so that the report can name the wrong one. AddChapterCharacter
        // itself tests only the chapter.
        if (!G::Chapter()->GetChapter(row.ChapterId)) {
            ReportBadReference("ChapterCharacters", row.ChapterId, "ChapterId", row.ChapterId);
        } else if (!GetCharacter(row.CharacterId)) {
            ReportBadReference("ChapterCharacters", row.ChapterId, "CharacterId", row.CharacterId);
        } else {
            AddChapterCharacter(row);
        }
    }
}

// Reading the vote rows also makes them, so that every character stands in every category of the first period.
void CharacterManager::logCast() const {
    constexpr int kFirstPeriodeID = 1;
    std::string listing;
    for (const Character* character : _characters) {
        listing += character->ToString() + "\n";
        for (const narvelle::Vote* vote : G::Voting()->Votes()) {
            listing += Format("Vote[{}] : {}\n", vote->ID(),
                              G::Data()->UserData.GetCharacterVoteSave(character->ID(), vote->ID(), kFirstPeriodeID));
        }
    }
    Log::Info("CharacterList[{}] ###############################\n{}", Characters().size(), listing);
}

Character* CharacterManager::GetCharacterByFirstName(const std::string& firstName) const {
    // Names are put in lower case here just as they are when the index is filled, so the case of
    // the argument does not matter.
    return _charactersByFirstName.Find(Strings::ToLower(firstName));
}

void CharacterManager::AddChapterCharacter(const ChapterCharacterDB& db) {
    if (Chapter* chapter = G::Chapter()->GetChapter(db.ChapterId)) chapter->AddCharacter(GetCharacter(db.CharacterId));
}

CharExpression* CharacterManager::GetExpressionByAssetName(const std::string& assetName) const {
    return _expressionsByAssetName.Find(Strings::ToLower(assetName));
}

// A 0 means any, and the appearance counts only together with a character: (5, 3) gives appearance
// 3 of character 5, (5, 0) all of that character's expressions, and (0, 3) those of the whole
// cast.
std::vector<CharExpression*> CharacterManager::GetExpressions(int charID, int appearanceID) const {
    std::vector<CharExpression*> found;
    for (const Character* character : _characters) {
        if (charID != 0 && character->ID() != charID) continue;
        for (const CharAppearance* appearance : character->Appearances()) {
            if (charID != 0 && appearanceID != 0 && appearance->ID() != appearanceID) continue;
            found.insert(found.end(), appearance->Expressions().begin(), appearance->Expressions().end());
        }
    }
    return found;
}

const RowList<ExpressionPriceDB>& CharacterManager::ExpressionPrices() const {
    return G::GameDB()->DB()->ExpressionPrices;
}

const ExpressionPriceDB* CharacterManager::GetExpressionPriceDB(ExpressionType type) const {
    // The price table is keyed by the numeric value of the type.
    return ExpressionPrices().Find(static_cast<int>(type));
}

bool CharacterManager::BuyExpression(int id) {
    CharExpression* expression = GetExpression(id);
    if (!expression) return false;
    // An expression already owned is a success without a charge and without the event.
    if (expression->Bought()) return true;
    const bool insufficient = !G::Player()->CheckFunds(expression->CurrencyType(), expression->Price());
    Log::Info("BuyExpression.insufficient({}) : {}", expression->Price(), insufficient);
    if (insufficient) return false;
    // Paid and marked as bought before the event, so that listeners see the finished purchase.
    // Every refusal returns earlier and changes nothing.
    G::Player()->AddCurrencyValue(expression->CurrencyType(), -expression->Price());
    expression->SetBought(true);
    OnBuyExpression.Raise(expression);
    return true;
}

const CharacterList& CharacterManager::filter(const CharacterList& candidates, const std::string& partOfName) {
    // Cleared before the candidates are read, so _filtered itself must not be passed in. Callers
    // get a reference to this shared list, which the next search overwrites; whoever needs the
    // result longer must copy it.
    _filtered.clear();
    for (Character* character : candidates) {
        if (Strings::ContainsIgnoreCase(character->Name(), partOfName)) _filtered.push_back(character);
    }
    return _filtered;
}

const CharacterList& CharacterManager::Find(const std::string& partOfName) { return filter(Characters(), partOfName); }

// Without a current episode the search covers the whole cast, as it does for an unknown episode
// id.
const CharacterList& CharacterManager::FindByEpisode(const std::string& partOfName) {
    const Episode* episode = G::Episode()->CurrentEpisode();
    return episode ? FindByEpisode(episode->ID(), partOfName) : Find(partOfName);
}

const CharacterList& CharacterManager::FindByEpisode(int episodeID, const std::string& partOfName) {
    const Episode* episode = G::Episode()->GetEpisode(episodeID);
    if (!episode) return Find(partOfName);
    CharacterList cast;
    for (const Chapter* chapter : episode->Chapters()) {
        // A character who appears in several chapters is listed once, at the place of the first of
        // them.
        for (Character* character : chapter->Characters()) AddOnce(cast, character);
    }
    return filter(cast, partOfName);
}

const CharacterList& CharacterManager::Sort() {
    // The sort is stable and starts from the previous order, so ties keep it: sorting by name and
    // then by type leaves the names in order within each type.
    _characterComparer.Sort(_sorted);
    int rank = 0;
    for (Character* character : _sorted) character->SetRank(++rank);
    // Ranks are places in the whole cast, so a filtered list may show 2, 7 and 9. No two
    // characters share a rank, so this sort needs no tie-break.
    std::ranges::sort(_filtered, {}, &Character::Rank);
    logRanks();
    return _filtered;
}

const CharacterList& CharacterManager::Sort(CharacterField field, SortType sortType) {
    // Field and direction are remembered, and a later Sort without arguments uses them again.
    _characterComparer.Field = field;
    _characterComparer.SortType = sortType;
    return Sort();
}

const CharacterList& CharacterManager::Sort(const narvelle::Vote* vote, SortType sortType) {
    // Set before sorting, since the comparer reads it at once. The pointer stays after the call,
    // also when another field is sorted next, so the category must outlive its use here.
    _characterComparer.Vote = vote;
    return Sort(CharacterField::NumOfVote, sortType);
}

void CharacterManager::logRanks() const {
    std::vector<std::string> lines;
    for (const Character* character : _sorted) {
        const CharacterVoteSave* row =
            _characterComparer.Vote ? character->GetCharacterVoteSave(_characterComparer.Vote) : nullptr;
        lines.push_back(Format("{}[{}]:{},{},{}", character->ID(), character->Name(), character->Rank(),
                               row ? row->NumOfVote : 0,
                               row ? DateTime(ToInt64(row->VoteTime)).ToString(kContentTimePattern) : "null"));
    }
    Log::Info("Sorted : {}", Strings::Join(lines, "\n"));
}

bool CharacterManager::Vote(int characterID, int voteID, VotingTicket* ticket) {
    Character* character = GetCharacter(characterID);
    if (!character) return false;
    const bool success = character->Vote(voteID, ticket);
    // Raised for a refused vote too, with success false, for instance when the ticket is null.
    // Only an unknown character returns without an event.
    OnVote.Raise(character, ticket, G::Voting()->GetVote(voteID), success);
    return success;
}

// Returns the full ranking, not just one winner: the first entry leads and the others follow in
// award order. A row with 0 votes takes part as well.
CharacterList CharacterManager::GetWinner(int voteID, int votingPeriodeID) const {
    // These point into the user data's list, so nothing may add or remove vote rows until the
    // ranking is done.
    std::vector<const CharacterVoteSave*> rows;
    for (const CharacterVoteSave& row : G::Data()->UserData.CharacterVotes) {
        if (row.VoteId != voteID || row.VotingPeriodeId != votingPeriodeID || !GetCharacter(row.CharacterId)) continue;
        Log::Info("{}", row);
        rows.push_back(&row);
    }
    std::ranges::sort(rows, CharacterComparer::RanksAbove);
    CharacterList winners;
    for (const CharacterVoteSave* row : rows) winners.push_back(GetCharacter(row->CharacterId));
    return winners;
}

std::optional<CharacterList> CharacterManager::winnersOf(int voteID, const VotingPeriode* periode) const {
    // No period gives no list at all, while a period without vote rows gives an empty one. Callers
    // can tell the two apart.
    return periode ? std::optional(GetWinner(voteID, periode->ID())) : std::nullopt;
}

std::optional<CharacterList> CharacterManager::GetWinner(int voteID, DateTime time) const {
    return winnersOf(voteID, G::Voting()->GetVotingPeriode(time));
}

std::optional<CharacterList> CharacterManager::GetPreviousWinner(int voteID, DateTime time) const {
    return winnersOf(voteID, G::Voting()->GetPreviousVotingPeriode(time));
}

// Serves both kinds of votes. The subject is the member that names what was voted on, VoteId or
// ChapterId, and the lists are held by reference until the reply comes.
template <class Row>
void CharacterManager::fetchVotes(RowList<Row>& rows, const RowList<Row>& unsent, int Row::*subject,
                                  const char* messageType, const char* logName) {
    APITools::InvokeAPIAsync<NoBody, std::vector<Row>>(
        kCharacterVoteService, {.MessageType = messageType},
        Guard([&rows, &unsent, subject, logName](const APIResponse<std::vector<Row>>& reply) {
            if (reply.ResponseCode != 0) return Log::Error("{} failed : {}", logName, reply.ResponseDetail);
            RowList<Row> fetched;
            for (const Row& row : reply.MessageBody) {
                Log::Info("{}", row);
                // Rows without a positive character id and subject id are left out.
                if (row.CharacterId > 0 && row.*subject > 0) fetched.Add(row);
            }
            // The waiting counts go in before the swap, so the live list never shows the lower
            // numbers. A failed reply returns earlier and leaves the old list as it was.
            CountUnsent(fetched, unsent);
            rows = fetched;
        }));
}

void CharacterManager::SendUnsentVotes(Action onReplied) {
    UserData& data = G::Data()->UserData;
    // Counted in full before anything is sent, and shared by the callbacks, which may run after
    // this method has returned. With 2 and 1 waiting, the third answer calls onReplied. A failed
    // send counts as an answer too.
    const auto awaited =
        std::make_shared<std::size_t>(data.UnsentCharacterVotes.size() + data.UnsentChapterCharacterVotes.size());
    const Action onEach = [=] {
        if (--*awaited == 0 && onReplied) onReplied();
    };
    // With nothing waiting no callback would ever count down, so the caller is answered here.
    if (*awaited == 0 && onReplied) return onReplied();
    const auto sendEach = [&](const auto& unsent) {
        // Iterates over a copy, because sending touches the waiting list and a successful reply
        // removes rows from it.
        for (const auto& row : std::vector(unsent.begin(), unsent.end())) {
            Character* character = GetCharacter(row.CharacterId);
            // A vote of an unknown character counts as answered, or the total would never reach
            // zero.
            character ? character->SendVote(row, onEach) : onEach();
        }
    };
    sendEach(data.UnsentCharacterVotes);
    sendEach(data.UnsentChapterCharacterVotes);
}

void CharacterManager::SendUnsentVotesLater() {
    // One timer serves all failures: if three votes of a batch fail, the first starts it and the
    // others find it running. A resend that fails comes back here and starts the next wait.
    if (!_resend.IsRunning()) _resend = After(APITools::kResendSeconds, [this] { SendUnsentVotes(nullptr); });
}

void CharacterManager::dropUnsentVotesOfUnknownCharacters() {
    const auto drop = [this](auto& unsent) {
        // Searches from the start after each removal, since removing a row may invalidate pointers
        // and iterators into the list. The row is logged first because it is gone afterwards.
        while (const auto* row = unsent.FindIf([this](const auto& kept) { return !GetCharacter(kept.CharacterId); })) {
            Log::Warning("A waiting vote for character {}, which the content lacks, is dropped : {}", row->CharacterId,
                         *row);
            unsent.Remove(row);
        }
    };
    drop(G::Data()->UserData.UnsentCharacterVotes);
    drop(G::Data()->UserData.UnsentChapterCharacterVotes);
}

void CharacterManager::FetchCharacterVote() {
    CDebug::Log("CharacterManager.fetchCharacterVote");
    UserData& data = G::Data()->UserData;
    fetchVotes(data.CharacterVotes, data.UnsentCharacterVotes, &CharacterVoteSave::VoteId, "fetch",
               "fetchCharacterVote");
}

void CharacterManager::FetchChapterCharacterVote() {
    CDebug::Log("CharacterManager.fetchChapterCharacterVote");
    UserData& data = G::Data()->UserData;
    fetchVotes(data.ChapterCharacterVotes, data.UnsentChapterCharacterVotes, &ChapterCharacterVoteSave::ChapterId,
               "fetchByChapter", "fetchByChapter");
}

bool CharacterManager::Rate(int characterID, double value) {
    Character* character = GetCharacter(characterID);
    // True means that the rating was sent, not that the server took it. OnRate reports the
    // outcome, and the summaries are fetched again in either case.
    return character && character->Rate(value, [this](bool success, Character* rated, double rating) {
        OnRate.Raise(rated, rating, success);
        FetchRateList();
    });
}

void CharacterManager::FetchRateList(const Character* character, FetchRateCallback onUpdated) {
    if (character) FetchRateList(character->ID(), std::move(onUpdated));
}

void CharacterManager::FetchRateList(int characterID, FetchRateCallback onUpdated) {
    CDebug::Log("CharacterManager.FetchRateList({})", characterID);
    const auto unanswered = std::make_shared<std::size_t>(Characters().size());
    const auto onReply = Guard([this, unanswered, onUpdated](const APIResponse<CharacterRateFetchResponse>& reply) {
        if (reply.ResponseCode != 0) {
            CDebug::LogError("Failed to FetchRateList !!! : {}, {}", reply.ResponseDesc, reply.ResponseDetail);
        } else if (Character* character = GetCharacter(reply.MessageBody.CharacterId)) {
            // Stored before the callback runs, so that it can already read the new summary from
            // the character.
            character->SetCharacterRate(reply.MessageBody);
            if (onUpdated) onUpdated(reply.MessageBody);
        } else {
            return CDebug::LogError("Failed to get character '{}' !!!", reply.MessageBody.CharacterId);
        }
        if (--*unanswered == 0) onAllUpdated();
    });
    for (const Character* character : _characters) {
        // A positive id asks for that character alone; 0 or less sends one request for each member
        // of the cast.
        if (characterID > 0 && character->ID() != characterID) continue;
        const CharacterRateFetchRequest body{.CharacterId = character->ID(), .UserName = PlayerAccount::UserName()};
        CDebug::Log("CharacterRateFetchRequest : {}", body);
        APITools::InvokeAPIAsync<CharacterRateFetchRequest, CharacterRateFetchResponse>(
            kCharacterRateService, {.MessageType = "fetch", .MessageBody = body}, onReply);
    }
}

void CharacterManager::onAllUpdated() {
    CDebug::LogError("onAllUpdated");
    // Sorts a copy, so the shown order and the ranks stay as they are. Characters without a
    // summary count as 0, and equal ratings keep the order of the cast.
    CharacterList byRate = Characters();
    std::ranges::stable_sort(byRate, CharacterComparer{CharacterField::NumOfRate, SortType::Descending});
    OnFetchRateCompleted.Raise(byRate);
}

REFLECT(CharacterManager) {
    PROPERTIES(Initialized, Started, Paused, Characters, CharacterCircles, ExpressionPrices, SortedCharacters,
               FilteredCharacters);
    METHODS(GetCharacter, GetCharacterByFirstName, GetExpression, GetExpressionByAssetName, GetExpressions,
            GetExpressionPriceDB, BuyExpression, Find, FetchCharacterVote, FetchChapterCharacterVote);
    OVERLOAD(FindByEpisode, const CharacterList&, (const std::string&));
    OVERLOAD(FindByEpisode, const CharacterList&, (int, const std::string&));
    OVERLOAD(Sort, const CharacterList&, ());
    OVERLOAD(Sort, const CharacterList&, (CharacterField, SortType));
    OVERLOAD(GetWinner, CharacterList, (int, int) const);
    OVERLOAD(Rate, bool, (int, double));
}

REFLECT(ExpressionPriceDB) { RECORD_FIELDS(); }

}  // namespace narvelle
