/*
 * Checks the base layer by exact results: formatting and parsing, text cut by visible character,
 * dates, JSON, file names, the log file, events and coroutine routines. Fruit, Row and Table give
 * the formatting and JSON tests types that Boost.Describe can list. The event and routine tests
 * build on AppTest, where an exception from a handler or routine is gathered and read back with
 * TakeExceptions. Routine tests record frame numbers while app->RunSeconds drives the frames, then
 * compare the record.
 */
#include "platform/base/Event.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Routine.h"
#include "platform/base/Strings.h"
#include "platform/base/TempFolder.h"
#include "platform/base/Time.h"
#include "support/AppTest.h"

namespace narvelle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Pear's value 5 differs from its position 1, so a conversion by value can be told from one by
// index.
enum class Fruit { Apple, Pear = 5 };
BOOST_DESCRIBE_ENUM(Fruit, Apple, Pear)

struct Row {
    int Id = 7;
};
BOOST_DESCRIBE_STRUCT(Row, (), (Id))

struct Table : Row {
    std::string Name;
    Fruit Kind = Fruit::Apple;
    double Price = 0;
    std::vector<Row> Rows;
};
// Naming the base Row here brings the inherited Id into the JSON, ahead of Table's own fields.
BOOST_DESCRIBE_STRUCT(Table, (Row), (Name, Kind, Price, Rows))

TEST(Format, WritesEachKindOfValue) {
    // Fruit(9) matches no enumerator, so its number is written instead of a name.
    EXPECT_EQ(Format("{} {} {} {} {}", true, Fruit::Pear, Fruit(9), 0.1f, 50.0), "True Pear 9 0.1 50");
    // The half in 1234.5 goes up to 1235, whereas RoundHalfEven below takes 2.5 down to 2.
    EXPECT_EQ(Format("{1} {0:n0} {0:f0} {2:d2} {3:N2}", 1234.5, "x", 7, -1234567.0), "x 1,235 1235 07 -1,234,567.00");
    EXPECT_EQ(FormatN(-0.2), "0");
    // A placeholder that cannot be filled stays as written: {5} with a single argument, or {x}. A
    // doubled brace is no escape, so {{0} keeps its first brace and fills the rest, giving {1.
    EXPECT_EQ(Format("{5} {x} {{0} { {0:n99999}", 1), "{5} {x} {1 { 1");
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(ToInt(1e300), INT32_MAX);
}

TEST(Format, ParsesWholeTextsOnly) {
    EXPECT_EQ(Parse<int>(" +12 "), 12);
    EXPECT_EQ(Parse<Fruit>("Pear"), Fruit::Pear);
    EXPECT_EQ(Parse<Fruit>("5"), Fruit::Pear);
    for (const char* text : {"", "12x", "1.5", "99999999999", "+-1"}) EXPECT_FALSE(Parse<int>(text)) << text;
    EXPECT_FALSE(Parse<double>("nan"));
}

TEST(Strings, CountCutAndFoldByCharacter) {
    // Four characters: the e and its combining accent count as one, and so does the stray byte FF.
    const std::string text = "Ée\u0301語\xFF";
    EXPECT_EQ(Strings::Length(text), 4u);
    EXPECT_EQ(Strings::Substring(text, 1, 2), "e\u0301語");
    EXPECT_EQ(Strings::Substring(text, 9), "");
    EXPECT_EQ(Strings::Shorten(text, 2), "Ée\u0301…");
    EXPECT_EQ(Strings::Shorten(text, 4), text);
    EXPECT_TRUE(Strings::EqualsIgnoreCase("ÉCLAIR", "éclair"));
}

TEST(Strings, MakeEachBrokenByteOneReplacementMark) {
    // Each byte of a broken sequence gets its own mark, so the surrogate, overlong and
    // out-of-range forms in the third case give nine marks for nine bytes. A genuine U+FFFD or
    // U+FFFF passes unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"Zed\xFF\xFE", "Zed\uFFFD\uFFFD"},
        {"\xF0\x9F\x87?\xC3", "\uFFFD\uFFFD\uFFFD?\uFFFD"},
        {"\xED\xA0\x80\xC0\xAF\xF4\x90\x80\x80", std::string(9, 'x')},
        {"\uFFFD é \U0001F1EE\U0001F1F9\uFFFF", "\uFFFD é \U0001F1EE\U0001F1F9\uFFFF"},
    };
    for (const auto& [text, valid] : cases) {
        // The x stands for the mark because std::string(9, 'x') can repeat only a single char, and
        // U+FFFD takes three bytes in UTF-8.
        EXPECT_EQ(Strings::Bounded(text), Strings::Replace(valid, "x", "\uFFFD")) << text;
    }
}

TEST(Strings, BoundEachCharacterInBytesAndTheirNumber) {
    const auto times = [](std::string_view text, int count) {
        std::string result;
        for (int i = 0; i < count; ++i) result += text;
        return result;
    };
    const std::string ordinary =
        "Zoe\u0308 \U0001F1EE\U0001F1F9 \U0001F468\u200D\U0001F469\u200D\U0001F467\u200D"
        "\U0001F466 \U0001F469\U0001F3FB\u200D\u2764\uFE0F\u200D\U0001F48B\u200D\U0001F468"
        "\U0001F3FC \U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F";
    const std::string man = "\U0001F468\u200D";
    // The kept lengths show the byte bound per character: a plus 31 two-byte accents is 63 bytes,
    // nine seven-byte links are 63, and one more code point would pass 64 in either case. The
    // excess is dropped, not begun as a new character, so after the jamo the x is still the second
    // of two.
    const struct {
        std::string Text;
        std::size_t Count;
        std::string Bounded;
    } cases[] = {
        {ordinary, std::string::npos, ordinary},
        {ordinary, 3, "Zoe\u0308"},
        {"abc", 0, ""},
        // Combining marks, a chain of joined emoji, Hangul leading jamo and tag characters each make one character.
        {"a" + times("\u0301", 500'000) + "b", std::string::npos, "a" + times("\u0301", 31) + "b"},
        {times(man, 14'000) + "x", std::string::npos, times(man, 9) + "x"},
        {times("\u1100", 20'000) + "xy", 2, times("\u1100", 21) + "x"},
        {"a" + times("\U000E0041", 25'000), std::string::npos, "a" + times("\U000E0041", 15)},
        {times("e" + times("\u0300", 40), 30), 24, times("e" + times("\u0300", 31), 24)},
        // The characters are those of the result, where an emoji that stood alone after a chain would join it.
        {times(man, 9) + "\U0001F468" + "\U0001F469", std::string::npos, times(man, 9)},
    };
    for (const auto& [text, count, bounded] : cases) {
        const std::string result = Strings::Bounded(text, count);
        EXPECT_EQ(result, bounded) << Strings::Shorten(text, 8);
        // Bounding a bounded text must change nothing, which holds only if cutting creates no new
        // joins between characters.
        EXPECT_EQ(Strings::Bounded(result), result);
    }
}

TEST(Strings, FindWhatShowsNothing) {
    for (const char* blank : {"", "  \t", "\u00A0\u00A0", "\u3000", "\u200B", "\uFEFF", "\U000E0041\U000E0042",
                              "\u3164", "\u115F\u1160", "\u2028\u0085", "\u2065\U000E0002"}) {
        EXPECT_TRUE(Strings::IsBlank(blank)) << blank;
    }
    // A lone accent, a broken byte and the Braille blank U+2800 count as shown, though the last
    // has no visible dots.
    for (const char* shown : {"a", " \u00A0.", "\u0301", "\xFF", "\u2800", "\U0001F1EE"}) {
        EXPECT_FALSE(Strings::IsBlank(shown)) << shown;
    }
    for (const char32_t control : {U'\0', U'\x1F', U'\x7F', U'\x80', U'\x85', U'\x9F'}) {
        EXPECT_TRUE(Strings::IsControl(control));
    }
    for (const char32_t other : {U' ', U'\xA0', U'\u2028', U'\u200B'}) EXPECT_FALSE(Strings::IsControl(other));
}

TEST(DateTime, CountsTicksAndReadsOnlyRealDates) {
    const std::string_view pattern = "yyyyMMdd HH:mm:ss";
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    // The added second crosses midnight on a leap day, so seconds, day and month all carry over.
    EXPECT_EQ(DateTime::ParseExact("20240229 23:59:59", pattern)->AddSeconds(1).ToString(), "03/01/2024 00:00:00");
    for (const char* text : {"20230229 00:00:00", "20240101 24:00:00", "2024011 00:00:00", "20240101-00:00:00"}) {
        EXPECT_FALSE(DateTime::ParseExact(text, pattern)) << text;
    }
    EXPECT_EQ(DateTime(2000, 1, 1).AddSeconds(1e300), DateTime::MaxValue());
    // 93,784.5 seconds are 1 day, 2 hours, 3 minutes and 4.5 seconds; the sign covers the whole
    // span.
    EXPECT_EQ(TimeSpan::FromSeconds(-93'784.5).ToString(), "-1.02:03:04.5000000");
}

TEST(Json, RecordsKeepTheirOrderAndDefaults) {
    // Covers the lenient side of reading: the text "1" fills an int, the unknown Other is ignored,
    // and a null Price or a missing Id leaves the default.
    const auto table = Json::Parse<Table>(R"({"Rows":[{"Id":"1"},{}],"Other":[],"Kind":5,"Name":"a\"","Price":null})");
    EXPECT_EQ(Json::ToString(table), R"({"Id":7,"Name":"a\"","Kind":5,"Price":0.0,"Rows":[{"Id":1},{"Id":7}]})");
}

TEST(Json, MalformedTextIsAnErrorThatSaysWhere) {
    // Messages carry the path to the bad value, as in Rows[1]: Id. The million open brackets must
    // end in a JsonError too, not exhaust the stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Rows":[{},{"Id":1.5}]})", "Rows[1]: Id: expected a whole number"},
        {R"({"Id":99999999999})", "Id: the number is out of range"},
        {"[]", "expected an object"},
        {"null", "null"},
        {"", "empty"},
        {std::string(1'000'000, '['), "at byte"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&text = text] { Json::Parse<Table>(text); }, ThrowsMessage<JsonError>(HasSubstr(message)));
    }
}

TEST(Files, NamesThatLeaveTheirFolderAreUnsafe) {
    EXPECT_TRUE(Files::IsSafeName("music/a..b"));
    for (const char* name : {"", "..", "../a", "/etc/a", "a/../../b", "a\\b", "a/"}) {
        EXPECT_FALSE(Files::IsSafeName(name)) << name;
    }
}

TEST(Log, AFileThatReachesItsLimitIsSetAsideAndBegunAgain) {
    const TempFolder folder;
    const Path file = folder / "logs/narvelle.log";
    const Path previous = folder / "logs/narvelle.previous.log";
    {
        // The context lives in this block only, so it is gone before the files are measured and
        // read.
        Context context;
        context.Get<Log>().OpenFile(file);
        const std::string line(1000, 'x');
        // Two and a half limits of text fill the file twice and leave the third well short of
        // full. The spare half also leaves room for what the log adds to each line.
        for (std::uintmax_t written = 0; written < 2 * Log::kFileLimit + Log::kFileLimit / 2; written += line.size())
            Log::Error("{}", line);
        Log::Error("the last line");
    }
    EXPECT_LT(std::filesystem::file_size(file), Log::kFileLimit);
    EXPECT_THAT(Files::Read(file), HasSubstr("the last line"));
    // The file is set aside only once it has reached the limit, so it may overshoot, but by less
    // than two of these lines.
    EXPECT_GE(std::filesystem::file_size(previous), Log::kFileLimit);
    EXPECT_LT(std::filesystem::file_size(previous), Log::kFileLimit + 2000);
}

using EventTest = AppTest;

TEST_F(EventTest, HandlersMayChangeTheSubscriptionsOrThrow) {
    // Held by pointer so that a handler can destroy the event while it is being raised.
    auto event = std::make_unique<Event<int>>();
    Owner removed, added;
    std::vector<std::string> calls;
    event->Subscribe(this, [&](int value) {
        event->Unsubscribe(&removed);
        event->Resubscribe(&added, [&] { calls.push_back("added"); });
        if (value == 2) event.reset();
        throw std::runtime_error("boom");
    });
    event->Subscribe(&removed, [&] { calls.push_back("removed"); });
    event->Subscribe(this, [&] { calls.push_back("last"); });

    event->Raise(1);
    event->Raise(2);
    // In the first raise "removed" is already unsubscribed and "added" came too late to be called,
    // which leaves "last". The second raise destroys the event in its first handler, so nothing
    // after it runs.
    EXPECT_THAT(calls, ElementsAre("last"));
    EXPECT_THAT(TakeExceptions(), ElementsAre("boom", "boom"));
}

class RoutineTest : public AppTest {
protected:
    // Taking the wait by value keeps it in the coroutine frame for as long as the routine is
    // suspended.
    Routine Mark(Wait wait) {
        co_await wait;
        frames.push_back(Time::FrameCount());
    }

    // Each Mark is a nested routine, so the next wait starts only when the one before has ended.
    // At scale 0 real time still passes but scaled time stands, so the last wait does not end.
    Routine Waits() {
        co_await Mark(NextFrame());
        co_await Mark(EndOfFrame());
        co_await Mark(Seconds(0.1));
        co_await Until([] { return Time::FrameCount() >= 10; });
        Time::SetScale(0);
        co_await Mark(RealSeconds(0.5));
        co_await Mark(Seconds(0.1));
    }

    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }

    // The exception comes out of the co_await, so the -1 is recorded only if the failure gets
    // lost.
    Routine AwaitsAFailure() {
        co_await Throws();
        frames.push_back(-1);
    }

    // The first wait lets StartRoutine return and the test store the handle before Stop is called
    // on it.
    Routine StopsItself() {
        co_await NextFrame();
        handle.Stop();
        co_await Mark(NextFrame());
    }

    std::vector<std::int64_t> frames;
    RoutineHandle handle;
};

TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
    handle = StartRoutine(Waits());
    app->RunSeconds(2);
    // At 60 frames a second 0.1 s is 6 frames, from 1 to 7. Until holds to frame 10, and 0.5 real
    // seconds add 30, giving 40.
    EXPECT_THAT(frames, ElementsAre(1, 1, 7, 40));
    EXPECT_TRUE(handle.IsRunning());
}

TEST_F(RoutineTest, AnExceptionOrAStopEndsOnlyThatRoutine) {
    StartRoutine(AwaitsAFailure());
    handle = StartRoutine(StopsItself());
    StartRoutine(Mark(Seconds(0.05)));
    app->RunSeconds(1);
    // Only the third routine records a frame: 0.05 s is 3 frames.
    EXPECT_THAT(frames, ElementsAre(3));
    EXPECT_THAT(TakeExceptions(), ElementsAre("boom"));
}

}  // namespace
}  // namespace narvelle
