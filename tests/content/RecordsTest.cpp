/*
 * Reads player saves and the game database from short JSON texts, runs look-ups on them and
 * compares the rows or the text they are written as. Several look-ups change the data they search:
 * they add a missing row or give an id to an unnamed one. The order of calls within a test
 * therefore matters, and so does the address of a row, because callers hold pointers into the
 * lists.
 */
#include "content/records/GameDB.h"
#include "content/records/UserData.h"
#include "support/AppTest.h"

namespace narvelle {
namespace {

using testing::HasSubstr;
using testing::Not;
using RecordsTest = AppTest;

TEST_F(RecordsTest, LookUpsGiveTheFirstMatchAndMakeWhatIsMissing) {
    auto data = Json::Parse<UserData>(R"({"Stories": [{"Id": 5, "Started": true}, {"Id": 5}],
        "StatisticSaveList": [{"Key": "TotalLogin", "Value": 3}],
        "EasterEggs": [{"Id": 0, "Code": "a"}, {"Id": 3, "Code": "b"}, {"Id": 1, "Code": "c"}]})");

    // Two rows have the id 5 and only the first is started, which shows which one was found.
    EXPECT_TRUE(data.GetStorySave(5)->Started);
    // Whichever call runs first adds the row and the other finds it, so the two parsed stories
    // become three and not four.
    EXPECT_EQ(data.GetStorySave(6), data.GetStorySave(6));
    EXPECT_EQ(data.Stories.size(), 3);
    EXPECT_EQ(data.GetStatisticSave("TOTALLOGIN")->ToString(), R"({"Key":"TotalLogin","Value":3.0})");
    EXPECT_EQ(data.GetEasterEggSave("B")->Id, 3);
    // The last row has the id 1, so the new id isn't simply the last one plus one; 4 collides with
    // none of 0, 3 and 1.
    EXPECT_EQ(data.GetEasterEggSave("new")->Id, 4);

    // A look-up by number matches `SubChapterId` and gives null when there is no such row, while
    // one by text makes the row. That is why the number finds something only after the next
    // statement.
    EXPECT_EQ(data.GetVideDialogueSave(7, 1), nullptr);
    data.GetVideDialogueSave("node", 1)->SubChapterId = 7;
    EXPECT_EQ(data.GetVideDialogueSave(7, 1), data.GetVideDialogueSave("node", 1));
}

TEST_F(RecordsTest, VoteRowsWithoutAnIdAreGivenOne) {
    auto data = Json::Parse<UserData>(
        R"({"CharacterVotes": [{"Id": "a", "CharacterId": 7}, {"CharacterId": 8}, {"Id": "c", "CharacterId": 9}]})");

    // No row has character 2, so the search passes all three rows and then adds a fourth. An id is
    // the row count plus one, as text: the unnamed second row gets 3 + 1 = "4", and the new row,
    // numbered before it is counted, gets "4" as well. Don't rely on these ids being unique.
    EXPECT_EQ(data.GetCharacterVoteSave(2, 1, 1)->Id, "4");
    EXPECT_EQ(data.CharacterVotes[1].Id, "4");
}

TEST_F(RecordsTest, AVoteLookUpGivesAnIdToEachRowWithoutOneUpToItsMatch) {
    struct Case {
        int CharacterId;
        std::string Found;
        std::vector<std::string> Ids;
    };
    // With four rows a given id is 4 + 1 = "5". Character 7 matches at once and nothing is named;
    // 9 lies behind the unnamed second row, which is named in passing; 8 is that row itself and is
    // named as the match. The fourth row lies behind each match and stays empty.
    for (const auto& [characterId, found, ids] :
         {Case{7, "a", {"a", "", "c", ""}}, Case{9, "c", {"a", "5", "c", ""}}, Case{8, "5", {"a", "5", "c", ""}}}) {
        SCOPED_TRACE(characterId);
        auto data = Json::Parse<UserData>(R"({"CharacterVotes": [
            {"Id": "a", "CharacterId": 7, "VoteId": 1, "VotingPeriodeId": 1},
            {"CharacterId": 8, "VoteId": 1, "VotingPeriodeId": 1},
            {"Id": "c", "CharacterId": 9, "VoteId": 1, "VotingPeriodeId": 1},
            {"CharacterId": 10, "VoteId": 1, "VotingPeriodeId": 1}]})");

        const CharacterVoteSave* match = data.GetCharacterVoteSave(characterId, 1, 1);

        EXPECT_EQ(match->CharacterId, characterId);
        EXPECT_EQ(match->Id, found);
        std::vector<std::string> stored;
        for (const CharacterVoteSave& row : data.CharacterVotes) stored.push_back(row.Id);
        EXPECT_EQ(stored, ids);
    }
}

// A look-up goes on from the rows that earlier ones passed, which holds only while the list keeps them in place.
TEST_F(RecordsTest, AVoteLookUpPassesTheRowsAgainOnceTheListChanged) {
    constexpr std::string_view kUnnamed = R"({"CharacterVotes": [
        {"CharacterId": 7, "VoteId": 1, "VotingPeriodeId": 1},
        {"CharacterId": 8, "VoteId": 1, "VotingPeriodeId": 1},
        {"CharacterId": 9, "VoteId": 1, "VotingPeriodeId": 1}]})";
    struct Case {
        std::string Change;
        std::function<void(UserData&)> Apply;
        int CharacterId;  ///< looked up after the change
        std::vector<std::string> Ids;
    };
    // Holds the rows as they were before any look-up, so that a case can put unnamed rows back.
    const auto unnamed = Json::Parse<UserData>(kUnnamed);
    for (const auto& [change, apply, characterId, ids] : {
             // The new list has no ids although the first row was passed before. The search for 9
             // must begin at the front again, or the first id would stay empty instead of becoming
             // "4".
             Case{"fetched anew",
                  [&](UserData& data) { data.CharacterVotes = unnamed.CharacterVotes; },
                  9,
                  {"4", "4", "4"}},
             Case{"restored", [&](UserData& data) { data = unnamed; }, 9, {"4", "4", "4"}},
             Case{"read again", [&](UserData& data) { Json::ParseInto(kUnnamed, data); }, 9, {"4", "4", "4"}},
             Case{"with its first row taken off",
                  [](UserData& data) { data.CharacterVotes.Remove(&data.CharacterVotes[0]); },
                  9,
                  {"3", "3"}},
             Case{
                 "with a reply without an id copied over a passed row",
                 [](UserData& data) { data.CharacterVotes[0] = {.CharacterId = 7, .VoteId = 1, .VotingPeriodeId = 1}; },
                 7,
                 {"4", "", ""}},
         }) {
        SCOPED_TRACE(change);
        auto data = Json::Parse<UserData>(kUnnamed);
        // Names the first row "4" and leaves the other two unnamed. When that first row is then
        // taken off, two rows remain and both get 2 + 1 = "3".
        data.GetCharacterVoteSave(7, 1, 1);

        apply(data);
        data.GetCharacterVoteSave(characterId, 1, 1);

        std::vector<std::string> stored;
        for (const CharacterVoteSave& row : data.CharacterVotes) stored.push_back(row.Id);
        EXPECT_EQ(stored, ids);
    }
}

TEST_F(RecordsTest, AWaitingInvitationStoresItsNetworkByNameAndStillReadsTheNumberOfEarlierSaves) {
    const auto data = Json::Parse<UserData>(
        R"({"UnsentInvites": [{"AccountType": 1, "AccountIdList": ["a"]}, {"AccountType": "Google"}]})");
    ASSERT_EQ(data.UnsentInvites.size(), 2);
    // The number 1 and the name "Google" give the same value; writing it back, as checked below,
    // always uses the name.
    EXPECT_EQ(data.UnsentInvites[0].AccountType, SocialAccountType::Google);
    EXPECT_EQ(data.UnsentInvites[1].AccountType, SocialAccountType::Google);
    EXPECT_EQ(Json::ToString(data.UnsentInvites[0]), R"({"AccountType":"Google","AccountIdList":["a"]})");
}

TEST_F(RecordsTest, AWaitingRowReadsItsNetworkInAnyCaseAndIsDroppedWhenTheServerCouldNeverTakeIt) {
    using enum SocialAccountType;
    struct Case {
        std::string Stored;                           ///< as JSON; a link's network is always read as a text
        std::optional<SocialAccountType> Invitation;  ///< none when it is dropped
        bool LinkKept = false;
    };
    // `Format` puts the same text in both places and leaves the braces of the JSON alone, which
    // `std::format` would reject.
    constexpr std::string_view kSave = R"({"UnsentInvites": [{"AccountType": {0}, "AccountIdList": ["a"]}],
        "UnsentLinks": [{"AccountType": {0}, "Linked": true}]})";
    // Apple is kept for an invitation but not for a link. The last number is 2^32 + 1, which would
    // turn into 1, and so into Google, if it were cut to 32 bits; it has to be dropped instead.
    for (const auto& [stored, invitation, linkKept] :
         {Case{R"("google")", Google, true}, Case{R"("FACEBOOK")", Facebook, true}, Case{R"("Apple")", Apple},
          Case{R"("Twitter")", {}}, Case{R"("")", {}}, Case{"2", Apple}, Case{"3", {}}, Case{"-1", {}},
          Case{"4294967297", {}}}) {
        SCOPED_TRACE(stored);
        const auto data = Json::Parse<UserData>(Format(kSave, stored));

        EXPECT_EQ(data.UnsentInvites.size(), invitation ? 1 : 0);
        // `EXPECT_EQ` doesn't end the test, so without the second condition a wrongly dropped row
        // would lead to an access past the end.
        if (invitation && !data.UnsentInvites.empty()) {
            EXPECT_EQ(ToText(data.UnsentInvites[0].AccountType), ToText(invitation));
        }
        EXPECT_EQ(data.UnsentLinks.size(), linkKept ? 1 : 0);
    }
    // A dropped invitation is logged with an empty network, a dropped link with the text it was
    // stored with.
    EXPECT_THAT(LogText(), testing::AllOf(HasSubstr(R"(is dropped : {"AccountType":"","AccountIdList":["a"]})"),
                                          HasSubstr(R"(is dropped : {"AccountType":"Twitter","Linked":true)")));
}

TEST_F(RecordsTest, RowsKeepTheirAddressesThroughGrowthReplacementAndRestore) {
    UserData data;
    ChapterSave* chapter = data.GetChapterSave(1);
    chapter->Score = 10;
    const std::string backup = Json::ToString(data);
    chapter->Score = 20;
    ChapterSave* later = data.GetChapterSave(2);
    later->Completed = true;
    // Adds 997 rows, enough to make a plain vector move its elements and leave both pointers
    // dangling.
    for (int id = 3; id < 1000; ++id) data.GetChapterSave(id);

    data = Json::Parse<UserData>(backup);

    // Must come before the look-up of chapter 2, which adds a row that the backup doesn't have.
    EXPECT_EQ(Json::ToString(data), backup);
    EXPECT_EQ(data.GetChapterSave(1), chapter);
    EXPECT_EQ(chapter->Score, 10);
    // The restore removed chapter 2, and this look-up makes it again. It has to reuse the old
    // place, with its fields back at their defaults, for pointers taken earlier to stay usable.
    EXPECT_EQ(data.GetChapterSave(2), later);
    EXPECT_FALSE(later->Completed);
}

TEST_F(RecordsTest, CredentialsAreEncryptedWhenStoredAndEmptyWhenLogged) {
    // Credentials in plain text are accepted when read; only writing them changes their form.
    const auto plain = Json::Parse<UserData>(
        R"({"User": {"Password": "open-sesame"}, "Player": {"Accounts": [{"Token": "bearer-token"}]}})");
    const std::string stored = Json::ToString(plain);
    EXPECT_THAT(stored, Not(testing::AnyOf(HasSubstr("open-sesame"), HasSubstr("bearer-token"))));
    EXPECT_THAT(plain.ToString(), testing::AllOf(HasSubstr(R"("Password":"")"), HasSubstr(R"("Token":"")")));

    // Reading in a new run shows that what is needed to decrypt the text outlives the app that
    // wrote it.
    Restart();

    const auto loaded = Json::Parse<UserData>(stored);
    EXPECT_EQ(loaded.User.Password.Reveal(), "open-sesame");
    EXPECT_EQ(loaded.Player.Accounts[0].Token.Reveal(), "bearer-token");
}

TEST_F(RecordsTest, TheDatabaseListsItsTablesRowByRow) {
    const auto db = Json::Parse<GameDB>(R"({"PlayerLevels": [{"Id": 2, "Trigger": "x"}]})");

    // `RewardTemplateId` is missing in the input and is written with its default, and a table
    // without rows still gets its brackets.
    EXPECT_THAT(db.ToString(),
                HasSubstr(",\n\n\t\"PlayerLevels\":\n\t[\n\t\t{\"Id\":2,\"Trigger\":\"x\",\"RewardTemplateId\":0}"
                          "\n\t],\n\n\t\"Stories\":\n\t[\n\t],"));
    EXPECT_THAT(db.ToString(), testing::EndsWith("\"Musics\":\n\t[\n\t]\n}"));
    EXPECT_THAT(db.ToString(), Not(HasSubstr("\"Question\":")));
}

}  // namespace
}  // namespace narvelle
