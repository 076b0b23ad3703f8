/*
 * Reads a text file of steps into deeds, and later plays them in order on a stage. Read goes
 * through the lines and ParseStep turns each step into a function, taking its words from a Line at
 * that time, so a malformed step is reported before anything runs. Included files are read in
 * place, which makes one list of steps. Play hands the same Run to each deed, and through it a
 * changed timeout reaches the steps that follow.
 */
#include "playtest/Journey.h"

#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace narvelle {
namespace {

constexpr std::pair<std::string_view, server::GameServerMode> kGameServerModes[] = {
    {"up", server::GameServerMode::Answering},
    {"down", server::GameServerMode::Away},
    {"refuses", server::GameServerMode::Refusing},
};

}  // namespace

/// The words of a step, taken from the left. A word in double quotes may hold blanks.
class Journey::Line {
public:
    // Only a view is kept, so the text must outlive the Line.
    explicit Line(std::string_view text) : _rest(Strings::Trim(text)) {}

    std::string_view Peek() const { return _rest; }
    std::string Rest() {
        if (_rest.empty()) throw std::invalid_argument("the step is incomplete");
        return std::string(std::exchange(_rest, {}));
    }
    std::string Word() {
        const bool quoted = _rest.starts_with('"');
        if (quoted && _rest.find('"', 1) == std::string_view::npos)
            throw std::invalid_argument("a quote is not closed");
        // From "Play now" in quotes followed by #2, this takes the two words without their quotes
        // and leaves #2 for the next call. An empty pair of quotes counts as a missing word.
        const auto [word, rest] = quoted ? Strings::Cut(_rest.substr(1), "\"") : Strings::Cut(_rest, " ");
        if (word.empty()) throw std::invalid_argument("the step is incomplete");
        _rest = Strings::Trim(rest);
        return std::string(word);
    }
    // The keyword is compared with the raw text, quotes included, so until in quotes is a plain
    // word and no keyword. Word is called only on a match, to step past it.
    bool Take(std::string_view keyword) { return Strings::Cut(_rest, " ").first == keyword && !Word().empty(); }
    template <class T>
    T Value() {
        const std::string word = Word();
        if (const auto value = Parse<T>(word)) return *value;
        throw std::invalid_argument(Format("'{}' is no {}", word, TypeName(typeid(T))));
    }
    // Braces evaluate from left to right, so x is read before y.
    Vec2 Point() { return {Value<float>(), Value<float>()}; }
    /// A word, and perhaps "#2" for the second such thing.
    Playtest::Target Target() {
        Playtest::Target target(Word());
        if (_rest.starts_with('#')) {
            _rest.remove_prefix(1);
            // Steps count from 1 and Index from 0, so "#2" gives 1.
            target.Index = Value<int>() - 1;
        }
        return target;
    }

private:
    std::string_view _rest;
};

// What the deeds of one Play call share. With an empty ScreenshotFolder, the screenshot steps do
// nothing.
struct Journey::Run {
    narvelle::Stage& Stage;
    Path ScreenshotFolder;
    double Timeout;

    /// Made for each step, because a restart replaces the application.
    Playtest Player() const {
        Playtest player(Stage.App());
        player.Timeout = Timeout;
        return player;
    }
};

void Journey::Read(const Path& file, int depth) {
    constexpr int kDeepestInclude = 16;
    int number = 0;
    for (const std::string& text : Strings::Split(Files::Read(file), "\n")) {
        // Blank lines and comments count too, because the number moves on before they are skipped.
        const std::string place = Format("{}:{}: {}", file, ++number, Strings::Trim(text));
        Line line(text);
        if (line.Peek().empty() || line.Peek().starts_with('#')) continue;
        try {
            if (!line.Take("include")) {
                const std::string verb = line.Word();
                _steps.push_back({place, ParseStep(verb, line)});
            } else if (depth < kDeepestInclude) {
                // The path is relative to the including file. The first file has depth 0, so
                // includes may nest 16 deep, which stops a file that includes itself.
                Read(file.parent_path() / line.Word(), depth + 1);
            } else {
                throw std::invalid_argument("the file includes itself");
            }
            // Leftover words are refused here, so ParseStep need not check that it used up the
            // line.
            if (!line.Peek().empty()) throw std::invalid_argument(Format("'{}' is too much", line.Peek()));
        } catch (const std::invalid_argument& error) {
            throw FileError(Format("{}: {}", place, error.what()));
        }
    }
}

Journey::Deed Journey::ParseStep(std::string_view verb, Line& line) {
    if (verb == "expect") return ParseExpect(line);
    // This comes before the target is read, or "at" would be taken as the name of the thing to
    // tap.
    if (verb == "tap" && line.Take("at")) return [point = line.Point()](Run& run) { run.Player().TapAt(point); };
    if (verb == "tap" || verb == "hold" || verb == "drag" || verb == "pinch" || verb == "reach") {
        const Playtest::Target target = line.Target();
        if (verb == "hold") return [=, time = line.Value<double>()](Run& run) { run.Player().Hold(target, time); };
        if (verb == "drag") return [=, distance = line.Point()](Run& run) { run.Player().Drag(target, distance); };
        if (verb == "pinch") return [=, factor = line.Value<float>()](Run& run) { run.Player().Pinch(target, factor); };
        if (verb == "reach") return [=](Run& run) { run.Player().Reach(target); };
        if (line.Take("until")) return [=, shown = line.Word()](Run& run) { run.Player().TapUntil(target, shown); };
        return [=](Run& run) { run.Player().Tap(target); };
    }
    if (verb == "type") {
        const std::string piece = line.Word();
        const int count = line.Take("times") ? line.Value<int>() : 1;
        // The step "type ab times 3" types "ababab". A count below 1 is refused before it reaches
        // reserve, where a negative one would turn into a huge size.
        if (count < 1) throw std::invalid_argument("a text is typed at least once");
        std::string text;
        text.reserve(piece.size() * count);
        for (int i = 0; i < count; ++i) text += piece;
        return [text = std::move(text)](Run& run) { run.Player().Type(text); };
    }
    if (verb == "key") return [key = line.Value<Key>()](Run& run) { run.Player().Press(key); };
    if (verb == "wait") return [seconds = line.Value<double>()](Run& run) { run.Player().Wait(seconds); };
    if (verb == "timeout") return [seconds = line.Value<double>()](Run& run) { run.Timeout = seconds; };
    if (verb == "do") return [expression = line.Rest()](Run& run) { run.Stage.Evaluate(expression); };
    if (verb == "screenshot") {
        return [name = line.Word()](Run& run) {
            if (!run.ScreenshotFolder.empty()) run.Player().Screenshot(run.ScreenshotFolder / (name + ".png"));
        };
    }
    if (verb == "restart") {
        const double seconds = line.Peek().empty() ? 0 : line.Value<double>();
        return [=](Run& run) { run.Stage.Restart(TimeSpan::FromSeconds(seconds)); };
    }
    if (verb == "kill") return [](Run& run) { run.Stage.Kill(); };
    if (verb == "server") {
        const bool up = line.Take("up");
        if (up || line.Take("down")) return [=](Run& run) { run.Stage.SetServerUp(up); };
    }
    if (verb == "game" && line.Take("server")) {
        for (const auto& [word, mode] : kGameServerModes) {
            if (line.Take(word)) return [mode](Run& run) { run.Stage.SetGameServer(mode); };
        }
    }
    if (verb == "friend" && line.Take("joins")) {
        return [id = line.Word()](Run& run) { run.Stage.JoinFriend(id); };
    }
    if (verb == "console" && line.Take("on")) {
        return [](Run& run) {
            // The running game keeps its old setting, hence the restart.
            run.Stage.SetDebugConsole(true);
            run.Stage.Restart({});
        };
    }
    throw std::invalid_argument("there is no such step");
}

Journey::Deed Journey::ParseExpect(Line& line) {
    if (line.Take("not")) return [what = line.Word()](Run& run) { run.Player().ExpectNot(what); };
    // A quote at the start marks a text to look for, even when it holds " = ". Otherwise that sign
    // makes the step a comparison, as in "expect Coins = 5".
    if (line.Peek().starts_with('"') || !Strings::Contains(line.Peek(), " = ")) {
        return [what = line.Word()](Run& run) { run.Player().Expect(what); };
    }
    const std::string rest = line.Rest();
    const auto [left, right] = Strings::Cut(rest, " = ");
    std::string_view value = Strings::Trim(right);
    // Quotes let the wanted value be empty or have blanks at its ends. The size check keeps a lone
    // quote from counting as both.
    if (value.size() > 1 && value.starts_with('"') && value.ends_with('"')) value = value.substr(1, value.size() - 2);
    return [expression = std::string(Strings::Trim(left)), wanted = std::string(value)](Run& run) {
        std::string found;
        // The expression is evaluated at each test, and found keeps the latest value for the
        // message.
        run.Player().ExpectThat([&] { return (found = run.Stage.Evaluate(expression)) == wanted; },
                                [&] { return Format("the value is \"{}\"", found); });
    };
}

void Journey::Play(Stage& stage, const Path& screenshotFolder) const {
    Run run{stage, screenshotFolder, Playtest(stage.App()).Timeout};
    for (const Step& step : _steps) {
        std::vector<std::string> faults;
        try {
            step.Do(run);
        } catch (const std::exception& error) {
            faults.emplace_back(error.what());
        }
        // Taking the exceptions empties the list, so a step answers only for those logged since
        // the step before it. They are gathered even when the step has failed, so that the report
        // shows both.
        for (const std::string& logged : stage.TakeExceptions()) faults.push_back("logged: " + logged);
        if (!faults.empty()) throw PlaytestFailure(Format("{}\n{}", step.Place, Strings::Join(faults, "\n")));
    }
}

}  // namespace narvelle
