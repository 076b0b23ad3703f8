/*
 * Runs the whole game on database contents that a test rewrites first. The fixture copies the
 * installed sample into a temporary folder and starts a stage on it. Each test hands a change to
 * PublishAndStart, which republishes the folder and restarts the game, then lets the game run and
 * checks its state, the reported errors and the exceptions. Taking errors from the stage also
 * removes them, so a later take shows just what was reported since.
 */
#include <gmock/gmock.h>

#include "content/Manifests.h"
#include "content/records/GameDB.h"
#include "economy/PlayerManager.h"
#include "economy/trophies/TrophyManager.h"
#include "pack/OutputFolder.h"
#include "platform/base/Json.h"
#include "platform/base/Strings.h"
#include "playtest/GameStage.h"

namespace narvelle {
namespace {

using testing::IsEmpty;

/// The whole game against a local server that offers a copy of the packed
/// sample whose database a test publishes anew, as a mistaken content server
/// could.
class PublishedDatabase : public testing::Test {
protected:
    static Path CopyOfTheSample(const TempFolder& folder) {
        std::filesystem::copy(Files::InstallFolder() / "content", folder.Get(),
                              std::filesystem::copy_options::recursive);
        return folder.Get();
    }

    Path Served(const std::string& name) const { return _content / "Android" / name; }

    /// Publishes the changed database with its CRC, as narvelle-pack does, and
    /// starts the game again on it.
    void PublishAndStart(const std::function<void(GameDB&)>& change) {
        GameDB db = Json::Parse<GameDB>(Files::Read(Served("GameDB.json")));
        change(db);
        // Each listed file is published again under the version already listed, and the contents
        // differ for the database alone.
        const auto listed = Json::Parse<ProjectResource>(Files::Read(Served("ProjectResource.json")));
        pack::OutputFolder folder(_content.Get(), "Android");
        for (const ResourceFile& file : listed.ResourceFiles)
            folder.Publish(file.FileName,
                           file.FileName == "GameDB.json" ? Json::ToString(db) : Files::Read(Served(file.FileName)));
        folder.Finish(listed.Version);
        stage.Restart({});
        // The wait ends as soon as the trophies have started, so a test can still subscribe to
        // events before it runs more frames.
        ASSERT_TRUE(stage.App().RunUntil([] { return G::Trophy()->Started(); }));
    }

    /// Trophies from `first` on, each with its expression, and with no reward but
    /// the experience.
    static void AddTrophies(GameDB& db, int first, const std::vector<std::string>& expressions, double exp = 0) {
        // Ids run on from `first` without gaps, in the order of the expressions, and CountUnlocked
        // relies on that.
        for (const std::string& expression : expressions) {
            db.Trophies.Add({.Id = first++,
                             .Name = "Trophy_1_Name",
                             .Description = "Trophy_1_Description",
                             .ImageName = "trophy_bronze",
                             .Expression = expression,
                             .TargetValue = 1,
                             .InventoryId = 1,
                             .ExpReward = exp});
        }
    }

    static int CountUnlocked(int first, int count) {
        int unlocked = 0;
        for (int id = first; id < first + count; ++id) unlocked += G::Trophy()->GetTrophy(id)->Unlocked();
        return unlocked;
    }

    // Must stay above `stage`: members are built in the order of declaration, and the stage's
    // initialiser copies the sample into this folder. It is also destroyed after the stage that
    // reads from it.
    TempFolder _content;
    GameStage stage{{.ContentFolder = CopyOfTheSample(_content)}};
};

TEST_F(PublishedDatabase, TrophiesThatAskForEachOthersRequirementsEvaluateOnlyUpToADepth) {
    struct Case {
        int First;
        int Count;
        int Unlocked;
    };
    // Ten thousand exhaust the stack of an evaluator without a bound, at every
    // start.
    for (const auto [first, count, unlocked] : {Case{1001, 3, 3}, Case{2001, 10'000, 16}}) {
        SCOPED_TRACE(count);
        PublishAndStart([&](GameDB& db) {
            std::vector<std::string> chain;
            // Every trophy but the last asks for the next one's requirement. With 1001 and 3,
            // trophy 1001 asks 1002, 1002 asks 1003, and 1003 asks for the player's level, so all
            // three unlock. With 2001 and 10,000 the chain ends at 12,000 and just 16 may unlock.
            for (int id = first + 1; id < first + count; ++id)
                chain.push_back(Format("Trophy.GetTrophy({}).Requirement.MeetRequirement()", id));
            chain.emplace_back("Player.Level");
            AddTrophies(db, first, chain);
        });
        stage.App().RunSeconds(1);
        EXPECT_EQ(CountUnlocked(first, count), unlocked);

        const auto reported = stage.TakeErrors();
        // One report for each trophy that stayed locked: 3 - 3 = 0 for the short chain, 10,000 -
        // 16 = 9,984 for the long one.
        EXPECT_EQ(std::ranges::count_if(reported,
                                        [](const auto& line) { return Strings::Contains(line, "nests more than"); }),
                  count - unlocked);
        // More time must neither unlock further trophies nor repeat the reports taken above.
        stage.App().RunSeconds(3);
        EXPECT_EQ(CountUnlocked(first, count), unlocked);
        EXPECT_THAT(stage.TakeErrors(), IsEmpty());
        EXPECT_THAT(stage.TakeExceptions(), IsEmpty());
    }
}

TEST_F(PublishedDatabase, AChainOfLevelUpsReachesEachLevelInOrderAndPaysItOnce) {
    constexpr int kLevels = 10'000;
    PublishAndStart([](GameDB& db) {
        constexpr int kOnePoint = 100;
        db.RewardTemplates.Add({.Id = kOnePoint, .Name = "One point", .ValueType = RewardType::Exp, .Value = 1});
        // The sample's own levels go first, so that the ids from 2 on are free and each level-up
        // follows the one trigger below.
        db.PlayerLevels = {};
        for (int level = 2; level <= kLevels + 1; ++level)
            db.PlayerLevels.Add({.Id = level, .Trigger = "Player.Exp >= 1", .RewardTemplateId = kOnePoint});
        // This trophy's single point sets off the chain: it meets the trigger of level 2, whose
        // reward is again one point, which meets the trigger of level 3, and so on.
        AddTrophies(db, 1001, {"Player.Level"}, 1);
    });
    std::vector<int> reached;
    G::Player()->OnLevelUp.Subscribe(&stage, [&](int level, const RewardList&, bool) { reached.push_back(level); });
    stage.App().RunSeconds(2);

    EXPECT_EQ(G::Player()->Level(), kLevels + 1);
    // The trophy's point and 10,000 rewards of one point make 10,001. A level paid twice or left
    // out would change the sum. With one point used up by each of the 10,000 level-ups, one is
    // left.
    EXPECT_EQ(G::Player()->TotalExp(), kLevels + 1);
    EXPECT_EQ(G::Player()->Exp(), 1);
    // The whole chain is announced once, with the last level.
    EXPECT_THAT(reached, testing::ElementsAre(kLevels + 1));
    EXPECT_THAT(stage.TakeExceptions(), IsEmpty());
}

TEST_F(PublishedDatabase, AFaultyExpressionIsReportedOnceInALineOfReadableLength) {
    // About 200 KB each, of a letter that takes two bytes.
    std::string letters;
    for (int i = 0; i < 100'000; ++i) letters += "é";
    PublishAndStart([&](GameDB& db) {
        AddTrophies(db, 1001, {"Player.Levle", "Player.Levle" + letters, "Player.GetLevel(" + letters + ")"});
    });
    // Long enough for a report that came with every evaluation to show up more than once in the
    // counts below.
    stage.App().RunSeconds(30);

    const auto reported = stage.TakeErrors();
    const auto count = [&](std::string_view text) {
        return std::ranges::count_if(reported, [&](const auto& line) { return Strings::Contains(line, text); });
    };
    // The closing quote keeps this from matching the long name, which goes on after the same
    // letters.
    EXPECT_EQ(count("'Levle()'"), 1);
    EXPECT_EQ(count("'Levleéé"), 1);
    EXPECT_EQ(count("GetLevel(éé"), 1);
    for (const std::string& line : reported) {
        // The message is shortened too, so that a failure does not print a line of 200 KB.
        ASSERT_LT(Strings::Length(line), 400u) << Strings::Shorten(line, 400);
        // A cut through the middle of a character would read as a broken byte.
        for (std::string_view rest = line; !rest.empty();) ASSERT_NE(Strings::PopCodePoint(rest), U'\uFFFD');
    }
    EXPECT_THAT(stage.TakeExceptions(), IsEmpty());
}

}  // namespace
}  // namespace narvelle
