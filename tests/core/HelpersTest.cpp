/*
 * These tests pin down the exact results of the helpers for text, numbers, colours, random rolls,
 * sequences, collections, JSON and files. Most compare a direct call with an expected value, so an
 * expected text here is the contract for a format. The file tests work in the fixture's own folder
 * and check that a failed operation leaves the old content in place. The last test runs the
 * copying routine frame by frame in a launched game, with a fake server as one of its sources.
 */
#include "core/GameUtil.h"
#include "core/MathUtil.h"
#include "core/Util.h"
#include "core/time/Timer.h"
#include "platform/base/FileLock.h"
#include "support/GameTest.h"

namespace narvelle {
namespace {

using namespace GameUtil;
using testing::ElementsAre;
using testing::Pair;
using HelpersTest = AppTest;

TEST_F(HelpersTest, FormatNumbersTimesAndTexts) {
    const auto span = TimeSpan::FromSeconds;
    // Each pair is a result and its expected text. Minutes and hours are not wrapped where no
    // larger unit is shown, so 3600 seconds are "60:00" and 90061 are "25:01:01". A history gains
    // a new entry at its end, but a known one cuts off what follows it: "4" turns ".3.4.7." into
    // ".3.4.". Entries match between their dots, so "3" is not found in ".13.".
    const std::pair<std::string, std::string> cases[] = {
        {DoubleToString(1234.5, 2, true), "1,234.5"},
        {DoubleToString(0.25, 2, true), "0.25"},
        {DoubleToString(700, 2, false), "700"},
        {FormatNotation(0), "0"},
        {FormatNotation(999999), "999,999"},
        {FormatNotation(999999.6), "0.99 M"},
        {FormatNotation(1e6), "1 M"},
        {FormatNotation(-1234567), "-1.24 M"},
        {FormatNotation(4.5e15, 7, 2, true), "4.5 Quadrillion"},
        {FormatNotation(1.2345e307), "12.34 UC"},
        {FormatPercentage(12.5), "12.50%"},
        {TimeToHour(5400, 1), "1.5"},
        {DoubleToTime(125.7), "02:05"},
        {Util::GetTimerStampMMSS(599), "09:59"},
        {Util::GetTimerStampMMSS(3600), "60:00"},
        {SecondToString(3725.9, true), "01h02m05s"},
        {SecondToString(86399, false), "23:59:59"},
        {SecondToString(86400, false), "1 day"},
        {SecondToString(172800, false), "2 days"},
        {TimeSpanToShortString(span(5), true), "05s"},
        {TimeSpanToShortString(span(5), false), "00:05"},
        {TimeSpanToShortString(span(65), true), "01m05s"},
        {TimeSpanToShortString(span(90061), false), "25:01:01"},
        {Util::ToDateString(90061000, true), "02/01/1970 01:01:01"},
        {ToCamelCase("Élan Vital", true), "élanVital"},
        {EscapeSpecialChar("a.b!(c)é-1", "0-9", "_"), "a_b__c_é-_"},
        {GetJsonValue(R"({"a": 1, "Name":"Ida"})", "NAME").value_or("none"), "Ida"},
        {GetJsonValue(R"({"a": 1})", "b").value_or("none"), "none"},
        {GenerateJSONList(std::vector{1, 2}), "\n\t[\n\t\t1,\n\t\t2\n\t]"},
        {GenerateHistoryString(".3.4.", "7"), ".3.4.7."},
        {GenerateHistoryString(".3.4.7.", "4"), ".3.4."},
        {GenerateHistoryString(".13.", "3"), ".13.3."},
        {GenCRC32(Bytes("123456789")), "cbf43926"},
        {GenCRC32(Bytes()), "00000000"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(HelpersTest, EveryLargeNumbersNameReadsBack) {
    for (const bool longNames : {false, true}) {
        const auto names = longNames ? GetLongNotationList() : GetShortNotationList();
        ASSERT_EQ(names.size(), 102u);
        for (int row = 0; row < 102; ++row) {
            // Row 0 stands for a thousand and each further row for a thousand times more, so the
            // last, row 101, is 1000 to the power 102 or 1e306, close to the largest double.
            EXPECT_DOUBLE_EQ(FormattedValueToDouble("1.5 " + names[row], " ", longNames),
                             1.5 * std::pow(1000, row + 1));
        }
    }
    // Reading a name ignores its case, while an unknown name throws with the whole input in the
    // message.
    EXPECT_EQ(FormattedValueToDouble("1 k", " ", false), 1000);
    EXPECT_THAT([] { FormattedValueToDouble("1 zz", " ", false); },
                testing::ThrowsMessage<std::exception>("Notation not found for '1 zz' [309]"));
}

TEST_F(HelpersTest, ReadColoursQueriesAndAges) {
    // The prefix is accepted as "#0x" but not the other way round as "0x#". A fourth pair of
    // digits is the alpha value, so the last 80 gives 128.
    EXPECT_EQ(ColorFromHex("#0xff8000"), Color::FromBytes(255, 128, 0));
    EXPECT_EQ(ColorFromHex("FF800080"), Color::FromBytes(255, 128, 0, 128));
    for (const char* bad : {"FFF", "0x#FF8000", "GG8000", ""}) EXPECT_ANY_THROW(ColorFromHex(bad)) << bad;

    // Blanks are trimmed, a part without an equals sign is skipped, what follows a second equals
    // sign is dropped, and the first of two equal names wins.
    EXPECT_THAT(ParseQueryString(" a = 1 &b=2=x&&c&a=3"), ElementsAre(Pair("a", "1"), Pair("b", "2")));
    // Decoding comes before splitting, so an encoded equals sign or ampersand separates like a
    // plain one. A percent sign without digits stays as it is.
    EXPECT_THAT(ParseQueryString("a%3Dx+y%26b%3D5%"), ElementsAre(Pair("a", "x y"), Pair("b", "5%")));

    // The new year of age counts from the birthday itself, not from the day after.
    EXPECT_EQ(CalcAge({2000, 5, 6}, {2020, 5, 6}), 20);
    EXPECT_EQ(CalcAge({2000, 5, 6}, {2020, 5, 5}), 19);
    EXPECT_THAT(ConvertSecondToTime(ConvertTimeToSecond(1, 2, 3, 4)), ElementsAre(1, 2, 3, 4));
}

TEST_F(HelpersTest, RollsFollowTheirWeights) {
    // The list has one entry more than asked for and ends in 0. A large count must not push an
    // entry below zero.
    EXPECT_THAT(GeneratePercentages(10), ElementsAre(100, 31, 17, 13, 9, 8, 7, 6, 5, 4, 0));
    EXPECT_THAT(GeneratePercentages(3), ElementsAre(152, 30, 18, 0));
    EXPECT_THAT(GeneratePercentages(150), testing::Each(testing::Ge(0)));
    // With no priorities to choose from, the result is -1, which a caller must not use as an
    // index.
    EXPECT_EQ(RollPriority(0), -1);
    std::array<int, 4> counts{};
    for (int i = 0; i < 4000; ++i) {
        // The checked access throws if a roll leaves the range 0 to 3.
        ++counts.at(RollPriority(4));
        // A chance of 0 must add nothing and a chance of 100 must give its value, so the sum is 7
        // on every pass.
        ASSERT_EQ(RollValue(0, std::array{5}) + RollValue(100, std::array{7}), 7);
        ASSERT_TRUE(Util::Roll(100) && !Util::Roll(0));
    }
    // The expected shares are 70 and 6 percent of 4000 rolls. The standard deviations are about 29
    // and 15, so the tolerances allow some four of them and a chance failure is rare.
    EXPECT_NEAR(counts[0], 2800, 120);
    EXPECT_NEAR(counts[3], 240, 60);
}

TEST_F(HelpersTest, SequencesCollectionsAndRecords) {
    using namespace MathUtil;
    // The first two arguments are the first two terms: 10, 15, 20 add up to 45, and 2, 6, 18 to
    // 26. A first term of 0 and a ratio of 1 are the cases where the usual formulas would divide
    // by zero.
    EXPECT_THAT((std::array{ArithSeq(10, 15, 3), SumArithSeq(10, 15, 3), GeoSeq(2, 6, 3), SumGeoSeq(2, 6, 3),
                            GeoSeq(0, 5, 4), SumGeoSeq(2, 2, 3), Lerp(10, 20, 1.5, 1, 2)}),
                ElementsAre(20, 45, 18, 26, 0, 6, 15));

    int a = 0, b = 0;
    std::vector<int*> list{&a, nullptr, &b, &a};
    // The result holds each pointer once and no null, whereas the list passed in loses its null
    // but keeps the duplicate.
    EXPECT_THAT(Util::CleanList(list), ElementsAre(&a, &b));
    EXPECT_THAT(list, ElementsAre(&a, &b, &a));
    // Three entries are left, so index 3 is one past the end and gives null instead of reading
    // there.
    EXPECT_EQ(Util::SafeGet(list, 3), nullptr);
    EXPECT_THAT(Util::GetEnumValues<TimerState>(), testing::Contains(Util::GetRandomEnum<TimerState>()));
    EXPECT_ANY_THROW(Util::ToEnum<TimerState>("started"));

    using Item = KeyVal<std::string, int>;
    const auto items = JsonUtil::FromJSONList<Item>(R"([{"Key":"k","Value":2}])");
    // A bare JSON list can be read, but writing one wraps it in an object under "array".
    EXPECT_EQ(Util::ToJSON(items), R"({"array":[{"Key":"k","Value":2}]})");
    EXPECT_EQ(Util::GetStringFieldByString("Key", items[0]), "k");
    EXPECT_ANY_THROW(Util::GetStringFieldByString("Value", items[0]));
    EXPECT_EQ(JsonUtil::ToJSONObject(std::map<std::string, std::string>{{"a\"", "b\n"}}), R"({"a\"":"b\n"})");
}

TEST_F(HelpersTest, NoFileIsLostToACopyAMoveOrAFailedWrite) {
    const Path file = folder / "deep/er/file";
    WriteFile(file, "a longer text");
    // The second text is shorter, so a rest of the first would show if the file were not replaced
    // as a whole.
    WriteFile(file, "text");
    EXPECT_TRUE(CopyFile(file, file));
    // The path with ".." names the same file, and a move onto itself must not delete it.
    EXPECT_TRUE(MoveFile(file, folder / "deep/er/../er/file"));
    // A folder now occupies the name with ".part", which makes the next write fail before the file
    // itself is touched.
    Util::CreateFolder(file.string() + ".part");
    EXPECT_THROW(WriteFile(file, "refused"), FileError);
    // A missing source is reported as false and leaves the existing target alone.
    EXPECT_FALSE(MoveFile(folder / "missing", file));
    EXPECT_EQ(ReadFile(file), "text");

    EXPECT_TRUE(MoveFile(file, folder / "deep/moved"));
    EXPECT_EQ(GenCRC32(file), std::nullopt);
    EXPECT_THAT(*Util::GetFilesFullnameInFolder(folder / "deep"), ElementsAre(folder / "deep/moved"));
    // Clearing removes what is inside, and the folder itself remains.
    ClearDirectory(folder / "deep");
    EXPECT_TRUE(std::filesystem::is_empty(folder / "deep"));
}

using CopyRoutineTest = GameTest;

TEST_F(CopyRoutineTest, FetchesOrCopiesAndWaitsForALockedSource) {
    server->Files["a"] = "fetched";
    Launch();
    std::vector<bool> outcomes;
    // Two frames are enough for a copy that can finish, so an outcome still absent afterwards
    // means that the routine is waiting.
    const auto copy = [&](const std::string& source, const char* target) {
        StartRoutine(Util::CopyFile(source, folder / target, [&](auto, auto, bool ok) { outcomes.push_back(ok); }));
        app->RunFrames(2);
    };
    copy("http://content.test/a", "a");
    // Both failing copies aim at the file just fetched. That it survives them shows at the end,
    // when its text arrives in "b".
    copy("http://content.test/missing", "a");
    copy(folder / "missing", "a");
    {
        // While the lock is held the fourth copy gives no outcome, neither success nor failure.
        // The end of the block releases the lock and the next frame completes the copy.
        const FileLock lock(folder / "a");
        copy(folder / "a", "b");
        EXPECT_EQ(outcomes.size(), 3u);
    }
    app->RunFrames();
    EXPECT_THAT(outcomes, ElementsAre(true, false, false, true));
    EXPECT_EQ(ReadFile(folder / "b"), "fetched");
}

}  // namespace
}  // namespace narvelle
