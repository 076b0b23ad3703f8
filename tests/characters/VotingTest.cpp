/*
 * Votes for characters and checks that the counts survive a restart, a lost reply and a late one.
 * A vote raises the local count at once and sends the new total. Answer() replies to a waiting
 * request, the oldest unless an index is given, and returns the body that was sent; it throws when
 * none waits. A login first sends again what the server has not taken, then fetches the character
 * votes and after them the chapter votes.
 */
#include <climits>

#include "content/PlayerAccount.h"
#include "core/Invoker.h"
#include "economy/rewards/RewardFactory.h"
#include "platform/reflect/ValueText.h"
#include "support/StoryTest.h"

namespace narvelle {
namespace {

using testing::ElementsAre;

class Voting : public StoryTest {
protected:
    Voting() {
        db.Player.VoteExpReward = 2;
        db.Player.VoteCashReward = 3;
        db.Votes = {{.Id = 1}};
        db.VotingTickets = {{.Id = 1, .Price = 10, .CurrencyType = CurrencyType::VadUzid, .NumOfVote = 5}, {.Id = 2}};
        // The two periods share the first of February, which belongs to the earlier one. The
        // story's start time lies in period 2.
        db.VotingPeriodes = {{.Id = 1, .StartTime = "20300101 00:00:00", .EndTime = "20300201 00:00:00"},
                             {.Id = 2, .StartTime = "20300201 00:00:00", .EndTime = "20300301 00:00:00"}};
    }

    static Character* Cast(int id) { return G::Character()->GetCharacter(id); }
    static int VotesOf(int id) { return Cast(id)->GetNumOfVote(G::Voting()->GetVote(1)); }
};

TEST_F(Voting, PeriodsIncludeBothEndsAndFallBackToAllTime) {
    Begin();
    // Id 0 is the all-time period, given when no row covers the time; one second past the end of
    // period 2 is enough. The previous period has no such fallback and is null when there is none.
    const std::pair<DateTime, int> cases[] = {{DateTime(2029, 12, 31, 23, 59, 59), 0},
                                              {DateTime(2030, 1, 1), 1},
                                              {DateTime(2030, 2, 1), 1},
                                              {DateTime(2030, 3, 1), 2},
                                              {DateTime(2030, 3, 1, 0, 0, 1), 0}};
    for (const auto& [time, id] : cases) EXPECT_EQ(G::Voting()->GetVotingPeriode(time)->ID(), id) << time.ToString();
    EXPECT_EQ(G::Voting()->GetPreviousVotingPeriode(startTime)->ID(), 1);
    EXPECT_EQ(G::Voting()->GetPreviousVotingPeriode(DateTime(2030, 1, 5)), nullptr);
}

TEST_F(Voting, TicketsAreBoughtOrWonAndSpentForTheirVotesAndRewards) {
    Begin();
    Wallet expected = Balances();
    VotingTicket* ticket = G::Voting()->GetVotingTicket(1);
    // Six tickets would cost 60, more than the wallet holds, while three cost 30.
    EXPECT_FALSE(G::Voting()->BuyVotingTicket(1, 6));
    EXPECT_THAT(shortOf, ElementsAre(CurrencyType::VadUzid));
    EXPECT_TRUE(G::Voting()->BuyVotingTicket(1, 3));
    // A reward of 2.5 tickets gives 2, which with the 3 bought makes 5.
    RewardFactory::CreateReward(RewardType::VotingTicket, 1.0)->FetchReward(2.5);
    EXPECT_EQ(ticket->NumOfTicket(), 5);

    std::vector<bool> outcomes;
    G::Character()->OnVote.Subscribe(this,
                                     [&](Character*, VotingTicket*, Vote*, bool cast) { outcomes.push_back(cast); });
    EXPECT_TRUE(G::Character()->Vote(2, 1, ticket));
    EXPECT_FALSE(G::Character()->Vote(2, 1, G::Voting()->GetVotingTicket(2))) << "a ticket without votes";
    // An unknown character fails without raising OnVote, so three calls leave two outcomes.
    EXPECT_FALSE(G::Character()->Vote(99, 1, ticket));
    EXPECT_THAT(outcomes, ElementsAre(true, false));
    EXPECT_TRUE(Cast(2)->VoteByChapter(1, 3));

    Relaunch();
    EXPECT_EQ(VotesOf(2), 5);
    EXPECT_EQ(G::Voting()->GetVotingTicket(1)->NumOfTicket(), 4);
    // Three tickets at 10 VadUzid show as 30 Coins. The rewards come to six times 2 Exp and 3
    // Money, although 5 + 3 votes were cast.
    EXPECT_EQ(Balances(), expected += (Wallet{.Exp = 6 * 2, .Money = 6 * 3, .Coins = -30}));
}

TEST_F(Voting, ContentThatVotesOrBuysTicketsCountsFromOneUpToTheLargestCount) {
    Begin();
    // Ticket 2 is free.
    const std::pair<const char*, const char*> cases[] = {
        {"Character.GetCharacter(2).Vote(1,0)", "False"},
        {"Character.GetCharacter(2).Vote(1,-2147483648)", "False"},
        {"Character.GetCharacter(2).VoteByChapter(1,-1)", "False"},
        {"Voting.BuyVotingTicket(2,-3)", "False"},
        {"Character.GetCharacter(2).Vote(1,2147483647)", "True"},
        {"Character.GetCharacter(2).Vote(1,2147483647)", "True"},
        {"Character.GetCharacter(2).VoteByChapter(1,2147483647)", "True"},
        {"Character.GetCharacter(2).VoteByChapter(1,2147483647)", "True"},
        {"Voting.BuyVotingTicket(2,2147483647)", "True"},
        {"Voting.BuyVotingTicket(2,2147483647)", "True"},
    };
    for (const auto& [expression, result] : cases)
        EXPECT_EQ(ValueText(Invoker::Invoke(expression)), result) << expression;
    EXPECT_EQ(VotesOf(2), INT_MAX);
    EXPECT_EQ(G::Data()->UserData.GetChapterCharacterVoteSave(2, 1)->NumOfVote, INT_MAX);
    EXPECT_EQ(G::Voting()->GetVotingTicket(2)->NumOfTicket(), INT_MAX);
}

TEST_F(Voting, TheRankingPutsMoreVotesFirstThenEarlierOnesThenLowerIds) {
    db.Characters.Add({.Id = 4, .FirstName = "Bo"});
    db.Characters.Add({.Id = 5, .FirstName = "Al"});
    Begin();
    // A second passes after each vote so that 3 and 2, with two votes each, differ in time; 3 got
    // its votes earlier and ranks higher. Characters 1 and 4 have no votes and go by id. Ascending
    // order is the exact reverse, ties included.
    for (const auto& [id, votes] : {std::pair(3, 2), {2, 2}, {5, 3}}) {
        Cast(id)->Vote(1, votes);
        app->RunSeconds(1);
    }
    const Vote* vote = G::Voting()->GetVote(1);
    EXPECT_THAT(IDs(G::Character()->Sort(vote, SortType::Descending)), ElementsAre(5, 3, 2, 1, 4));
    EXPECT_THAT(IDs(G::Character()->Sort(vote, SortType::Ascending)), ElementsAre(4, 1, 2, 3, 5));
    EXPECT_THAT(IDs(*G::Character()->GetWinner(1, startTime)), ElementsAre(5, 3, 2, 1, 4));
    EXPECT_THAT(G::Character()->GetWinner(7, 2), testing::IsEmpty());
}

TEST_F(Voting, OnlyAReplyThatCarriesARowOverwritesTheCount) {
    Begin();
    Cast(1)->Vote(1, 2);
    EXPECT_THAT(Answer("CharacterVote", R"({"ResponseCode":3})"),
                testing::HasSubstr(R"("CharacterId":1,"VoteId":1,"VotingPeriodeId":2,"NumOfVote":2)"));
    // Neither an error code nor a reply without a message body touches the local count, so it is 2
    // + 1 = 3.
    Cast(1)->Vote(1, 1);
    Answer("CharacterVote", "{}");
    EXPECT_EQ(VotesOf(1), 3);

    // Even when a fetch drops the row before the vote is answered.
    G::Character()->FetchCharacterVote();
    // The fetch left first, so its empty list removes the row while this vote is on its way. The
    // vote's own reply must then bring the row back with the server's 40.
    Cast(1)->Vote(1, 1);
    Answer("CharacterVote", R"({"MessageBody":[]})");
    Answer("CharacterVote",
           R"({"MessageBody":{"Id":"a","CharacterId":1,"VoteId":1,"VotingPeriodeId":2,"NumOfVote":40}})");
    EXPECT_EQ(VotesOf(1), 40);
}

TEST_F(Voting, ALoginReplacesTheRowsUnlessTheFetchFails) {
    Begin();
    Cast(1)->Vote(1, 2);
    Cast(1)->VoteByChapter(1);
    // Taken, so that the login fetches at once.
    Answer("CharacterVote", "{}");
    Answer("CharacterVote", "{}");

    PlayerAccount::OnLoggedOn().Raise();
    // The list replaces the old rows, so character 1 falls to 0, and the entry with vote 0 is left
    // out. The unreadable reply to the second fetch keeps the chapter votes as they were.
    Answer("CharacterVote", R"({"MessageBody":[{"Id":"a","CharacterId":2,"VoteId":1,"VotingPeriodeId":2,"NumOfVote":9},
                                               {"Id":"b","CharacterId":3,"VoteId":0}]})");
    EXPECT_THAT(Answer("CharacterVote", "not JSON"), testing::HasSubstr("fetchByChapter"));
    EXPECT_EQ(G::Data()->UserData.CharacterVotes.size(), 1);
    EXPECT_EQ(VotesOf(1), 0);
    EXPECT_EQ(VotesOf(2), 9);
    EXPECT_EQ(G::Data()->UserData.GetChapterCharacterVoteSave(1, 1)->NumOfVote, 1);
}

TEST_F(Voting, AVoteThatTheServerNeverAnsweredGoesAgainBeforeTheLoginFetchesTheRows) {
    Begin();
    // Two votes for the same row wait as one with the total of 2 + 1 = 3, so the login sends a
    // single vote request for them.
    Cast(1)->Vote(1, 2);
    Cast(1)->Vote(1, 1);
    Cast(1)->VoteByChapter(1);
    // Neither no reply nor one that can't be read is an answer.
    Answer("CharacterVote", "");
    Answer("CharacterVote", "not JSON");
    Answer("CharacterVote", "");

    Relaunch();
    PlayerAccount::OnLoggedOn().Raise();
    EXPECT_THAT(
        Answer("CharacterVote", R"({"MessageBody":{"CharacterId":1,"VoteId":1,"VotingPeriodeId":2,"NumOfVote":3}})"),
        testing::AllOf(testing::HasSubstr(R"("MessageType":"vote")"), testing::HasSubstr(R"("NumOfVote":3)")));
    // An error code to the resent chapter vote keeps it waiting but does not hold back the
    // fetches.
    Answer("CharacterVote", R"({"ResponseCode":1})");
    EXPECT_THAT(
        Answer("CharacterVote", R"({"MessageBody":[{"CharacterId":1,"VoteId":1,"VotingPeriodeId":2,"NumOfVote":3}]})"),
        testing::HasSubstr(R"("MessageType":"fetch")"));
    EXPECT_EQ(VotesOf(1), 3);
    Answer("CharacterVote", R"({"MessageBody":[]})");

    // The server took the vote; the chapter vote that it refused goes again.
    PlayerAccount::OnLoggedOn().Raise();
    EXPECT_THAT(Answer("CharacterVote", "{}"), testing::HasSubstr(R"("MessageType":"voteByChapter")"));
    EXPECT_THAT(Answer("CharacterVote", R"({"MessageBody":[]})"), testing::HasSubstr(R"("MessageType":"fetch")"));
}

TEST_F(Voting, AVoteWaitsFromBeforeItLeavesUntilTheServerTakesItAndGoesAgainEachMinute) {
    Begin();
    // The game closes before the reply.
    Cast(1)->Vote(1, 2);
    Relaunch();
    PlayerAccount::OnLoggedOn().Raise();
    EXPECT_THAT(Answer("CharacterVote", ""), testing::HasSubstr(R"("NumOfVote":2)"));
    // These two replies go to the fetches that follow the resent vote.
    Answer("CharacterVote", R"({"ResponseCode":5})");
    Answer("CharacterVote", R"({"ResponseCode":5})");
    // An error reply to a later vote of the same row does not drop the one that was never answered.
    Cast(1)->Vote(1, 1);
    EXPECT_THAT(Answer("CharacterVote", R"({"ResponseCode":5})"), testing::HasSubstr(R"("NumOfVote":3)"));
    // After 55 seconds no request waits, so Answer() throws; after 65 the vote has gone out again.
    // An error code keeps it waiting for the next round, and "{}" ends the rounds.
    app->RunSeconds(55);
    EXPECT_THROW(Answer("CharacterVote", "{}"), std::runtime_error) << "no sooner than a minute";

    app->RunSeconds(10);
    EXPECT_THAT(Answer("CharacterVote", R"({"ResponseCode":5})"), testing::HasSubstr(R"("NumOfVote":3)"));
    app->RunSeconds(65);
    EXPECT_THAT(Answer("CharacterVote", "{}"), testing::HasSubstr(R"("NumOfVote":3)"));
    app->RunSeconds(300);
    EXPECT_THROW(Answer("CharacterVote", "{}"), std::runtime_error) << "taken, so not sent again";
    EXPECT_EQ(VotesOf(1), 3);
}

TEST_F(Voting, NeitherALateReplyNorTheLoginFetchLowersACountThatWaitsForTheServer) {
    // Puts a total into the server's reply. Just the empty pair of braces is filled in, and those
    // of the JSON stay.
    const auto counted = [](int votes) {
        return Format(R"({"MessageBody":{"CharacterId":1,"VoteId":1,"VotingPeriodeId":2,"NumOfVote":{}}})", votes);
    };
    Begin();
    // The reply to the first of two votes comes after the second was cast.
    Cast(1)->Vote(1, 1);
    Cast(1)->Vote(1, 1);
    // The reply says 1 while the second vote, with a total of 2, is still unanswered, so the local
    // 2 stands.
    Answer("CharacterVote", counted(1));
    EXPECT_EQ(VotesOf(1), 2);
    Cast(1)->Vote(1, 1);
    Answer("CharacterVote", counted(2));
    EXPECT_THAT(Answer("CharacterVote", counted(3)), testing::HasSubstr(R"("NumOfVote":3)"));

    // The reply to the second of two votes comes first.
    Cast(1)->Vote(1, 1);
    Cast(1)->VoteByChapter(1, 3);
    Cast(1)->Vote(1, 1);
    Cast(1)->VoteByChapter(1, 3);
    // The index counts from zero among the waiting requests: vote 4, chapter 3, vote 5, chapter 6.
    // Index 2 is the vote of 5, and once that is gone, the chapter vote of 6. The late replies of
    // 4 and 3 must not lower either count.
    Answer("CharacterVote", counted(5), 2);
    Answer("CharacterVote", R"({"MessageBody":{"CharacterId":1,"ChapterId":1,"NumOfVote":6}})", 2);
    Answer("CharacterVote", counted(4));
    Answer("CharacterVote", R"({"MessageBody":{"CharacterId":1,"ChapterId":1,"NumOfVote":3}})");
    EXPECT_EQ(VotesOf(1), 5);
    EXPECT_EQ(G::Data()->UserData.GetChapterCharacterVoteSave(1, 1)->NumOfVote, 6);

    // The fetch comes after a resend that got no reply.
    Cast(1)->Vote(1, 2);
    Answer("CharacterVote", "");
    Relaunch();
    PlayerAccount::OnLoggedOn().Raise();
    Answer("CharacterVote", "");
    // The server's list lacks the row, but the total of 5 + 2 = 7 still waits for an answer, so
    // the fetch must not erase it.
    Answer("CharacterVote", R"({"MessageBody":[]})");
    Answer("CharacterVote", R"({"MessageBody":[]})");
    EXPECT_EQ(VotesOf(1), 7);
    Cast(1)->Vote(1, 1);
    EXPECT_THAT(Answer("CharacterVote", counted(8)), testing::HasSubstr(R"("NumOfVote":8)"));
}

TEST_F(Voting, AWaitingVoteForACharacterThatTheContentLacksIsDroppedAsTheSaveLoads) {
    db.Characters.Add({.Id = 4, .FirstName = "Bo"});
    Begin();
    Cast(4)->Vote(1, 2);
    Cast(1)->VoteByChapter(1);
    // The save still holds a vote for character 4 when its row is gone. Loading drops that vote
    // with a log line and keeps the chapter vote for character 1.
    db.Characters.Remove(db.Characters.Find(4));
    Relaunch();
    EXPECT_EQ(G::Data()->UserData.UnsentCharacterVotes.size(), 0);
    EXPECT_EQ(G::Data()->UserData.UnsentChapterCharacterVotes.size(), 1);
    EXPECT_THAT(LogText(), testing::HasSubstr("character 4"));
}

}  // namespace
}  // namespace narvelle
