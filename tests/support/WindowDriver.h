#pragma once

#include <fstream>
#include <map>
#include <thread>

#include "dialogue/panels/UIDialogueButton.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/scene/Scene.h"
#include "playtest/GameStage.h"
#include "playtest/Playtest.h"
#include "playtest/Reader.h"
#include "playtest/ScreenReader.h"
#include "support/RealGame.h"

namespace narvelle {

/// Clicks through the real game's window with xdotool. Where to click it learns from a headless copy of the game.
class WindowDriver {
public:
    WindowDriver(const RealGame& game, const VirtualDisplay& display) : _game(game), _display(display) {}

    /// From a new player's start-up screen until the first chapter shows its first line.
    void ClickThroughToADialogue() {
        GameStage stage({});
        Playtest twin(stage.App());
        // Each click is repeated until the log shows its effect, since a click during a fade does nothing; and each
        // waits until the screen is still, so that it falls on what the twin showed.
        const std::pair<const char*, const char*> kSteps[] = {
            {"LoadingInitial/buttonPlay", "nuro change state storyMenu"},
            {"panelNews/closeBtn", nullptr},
            {"Button Story 0", "ShowStorySynopsis ID 1"},
            {"buttonPlayStory", "nuro change state loadingStory"},
            {"buttonContinueStory", "nuro change state loadDialogue"},
            {"loadingDialogue/buttonPlay", "Narrative show"},
        };
        std::vector<Vec2> points;
        for (const auto& [target, effect] : kSteps) {
            points.push_back(twin.Reach(target));
            twin.TapAt(points.back());
            if (!effect) continue;
            const bool done = WaitInRealTime([&, effect = effect] {
                if (_game.HasLogged(effect)) return true;
                if (!IsStill()) return false;
                for (const Vec2 point : points) Click(point);
                return false;
            });
            if (!done) throw PlaytestFailure(std::string("Clicking had no effect on ") + target);
            points.clear();
        }
    }

    /// The window fills the display.
    void Click(Vec2 point) const {
        const Vec2 pixel = Vec2{point.X + 960, 540 - point.Y} * (1280 / Scene::kCanvasSize.X);
        ChildProcess({"xdotool", "mousemove", FormatF(pixel.X), FormatF(pixel.Y), "click", "1"}, _display.Environment())
            .Wait();
    }

    // The game's test driver logs these with the debug console, as the screen's animations begin and end.
    static constexpr std::string_view kMoving = "Tweens moving";
    static constexpr std::string_view kAtRest = "Tweens at rest";

private:
    bool IsStill() const {
        const std::string log = Files::TryRead(_game.LogFile()).value_or("");
        const std::size_t moving = log.rfind(kMoving), atRest = log.rfind(kAtRest);
        return moving == std::string::npos || (atRest != std::string::npos && atRest > moving);
    }

    const RealGame& _game;
    const VirtualDisplay& _display;
};

/// Reads the real game in its window as a `Reader` reads a headless twin of it, which starts with the same new player
/// and the same debug log. Each tap of the twin's reader is clicked in the window too, and clicked again until the
/// window's log shows what the twin's log showed: the same lines of dialogue, or a click on the same button.
class MirroredReader : public Owner {
public:
    /// `content` is the real game's.
    MirroredReader(const RealGame& game, const VirtualDisplay& display, const Path& content)
        : _game(game),
          _driver(game, display),
          _stage({.ContentFolder = content, .DebugConsole = true}),
          _reader(_stage.App()) {
        Service<Log>().OnLine.Subscribe(this, [this](LogLevel, const std::string& line) { Count(line, _twin); });
        _reader.OnTap = [this](Vec2 point) {
            Settle();
            _pending = point;
            _before = _twin;
            _tapped = Time::Now();
        };
        _reader.OnScreen = [this] {
            Settle();
            // What the game shows after a while, such as a level-up, shows in the twin first. A choice waits for the
            // reader, since its time may run out in one and not in the other.
            while (Ahead() < 0 && !ShowsAChoice()) _stage.App().RunSeconds(0.1);
        };
    }

    /// The twin's reader.
    Reader& Twin() { return _reader; }
    GameStage& Stage() { return _stage; }

    /// Waits until the window shows the twin's line.
    void WaitForTheSameLine() {
        Settle();
        Counts lines;
        for (const auto& [marker, count] : _twin) {
            if (marker.starts_with(kLine)) lines[marker] = count;
        }
        if (!WaitInRealTime([&] { return Caught(lines); }, 30)) Fail(lines);
    }

private:
    using Counts = std::map<std::string, int, std::less<>>;

    static constexpr double kPatience = 45;
    static constexpr std::string_view kLine = "Dialogue node ";
    static constexpr std::string_view kChapterEnd = "OnChapterCompleted";
    static inline const std::string kNextLineClick = "Clicked buttonNextDialogueNode";

    /// Brings the window to where the twin is.
    void Settle() {
        if (!_pending) return;
        const Vec2 point = *std::exchange(_pending, std::nullopt);
        // What the tap did in the twin: the lines that it led to or else the buttons that it clicked. A click that only
        // finished a line's text is left out, since in the window it might move on.
        Counts lines, clicks;
        for (const auto& [marker, count] : _twin) {
            if (count <= _before[marker] || marker == kNextLineClick) continue;
            (IsProgress(marker) ? lines : clicks)[marker] = count;
        }
        // Lines are counted from the start, since the window may have shown one by itself already, but clicks from
        // now: the window may have taken more of them before.
        Read();
        for (auto& [marker, count] : clicks) count = _real[marker] + count - _before[marker];
        const Counts& done = lines.empty() ? clicks : lines;
        if (done.empty() && _twin[kNextLineClick] > _before[kNextLineClick]) return;
        if (done.empty()) {
            throw PlaytestFailure(Format("The twin's tap at {} led to nothing that the window's log could show",
                                         FormatF(point.X) + ", " + FormatF(point.Y)));
        }
        // A line may be clicked on as soon as it shows, but anything else waits until the window has had as much time
        // as the twin, so that a popup that comes after a while is there in both, and until its screen is still, since
        // a panel that is still fading ignores a click, though its button logs it.
        const bool onlyWhenStill = lines.empty() && !ShowsAChoice();
        if (onlyWhenStill) WaitForTheTwinsTime();
        for (const double start = WallClock(); WallClock() - start < kPatience;) {
            if (Caught(done)) {
                // The clocks are compared from the first time on, since each tap's delay in the window adds up to
                // minutes, and a timer such as time travel's would then end in one game and not in the other.
                if (!_since) _since = {WallClock(), _tapped};
                return;
            }
            // A click that the window took without the effect, such as one that finished a line's text, is repeated
            // at once.
            if (onlyWhenStill && !WaitInRealTime([this] { return (Read(), !_realMoving); }, kPatience)) {
                throw PlaytestFailure("The window's screen did not come to rest. Its last lines:\n" + LastLines());
            }
            const int clicks = _realClicks;
            _driver.Click(point);
            static_cast<void>(WaitInRealTime([&] { return Caught(done) || _realClicks > clicks; }, 3));
        }
        Fail(done);
    }

    static bool ShowsAChoice() {
        return std::ranges::any_of(Scene::Root()->GetComponentsInChildren<UIDialogueButton>(),
                                   [](const UIDialogueButton* option) { return option->ActiveInScene(); });
    }

    static bool Count(std::string_view line, Counts& counts) {
        const bool click = line.starts_with("Clicked ");
        if (click || IsProgress(line)) ++counts[std::string(line)];
        return click;
    }

    /// A line of dialogue shown, or the end of the chapter.
    static bool IsProgress(std::string_view line) { return line.starts_with(kLine) || line == kChapterEnd; }

    void Read() {
        std::ifstream log(_game.LogFile());
        log.seekg(static_cast<std::streamoff>(_read));
        // Lines of the real log begin with the time and the level. Only whole lines are taken.
        for (std::string line; std::getline(log, line) && !log.eof(); _read += line.size() + 1) {
            const std::size_t text = line.find(": ");
            if (text == std::string::npos) continue;
            const std::string_view said = std::string_view(line).substr(text + 2);
            _realClicks += Count(said, _real);
            if (said == WindowDriver::kMoving || said == WindowDriver::kAtRest)
                _realMoving = said == WindowDriver::kMoving;
        }
    }

    /// Whether the window's log has at least those counts.
    bool Caught(const Counts& wanted) {
        Read();
        return std::ranges::all_of(wanted, [&](const auto& entry) { return _real[entry.first] >= entry.second; });
    }

    void WaitForTheTwinsTime() const {
        if (const double ahead = Ahead(); ahead > 0) std::this_thread::sleep_for(std::chrono::duration<double>(ahead));
    }

    /// How much more time the twin has had than the window since the window first caught up.
    double Ahead() const {
        if (!_since) return 0;
        return (Time::Now() - _since->Virtual) - (WallClock() - _since->Real);
    }

    static double WallClock() {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    [[noreturn]] void Fail(const Counts& wanted) const {
        std::vector<std::string> effects;
        for (const auto& [marker, count] : wanted)
            effects.push_back(Format("{} ({} of {})", marker, Real(marker), count));
        throw PlaytestFailure(
            Format("The window did not follow the twin to {}. The twin shows:\n{}\nThe window's last lines:\n{}",
                   Strings::Join(effects, ", "), ScreenReader().Describe(), LastLines()));
    }

    int Real(const std::string& marker) const {
        const auto found = _real.find(marker);
        return found == _real.end() ? 0 : found->second;
    }

    std::string LastLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : Strings::Split(Files::TryRead(_game.LogFile()).value_or(""), "\n")) {
            const std::size_t text = line.find(": ");
            if (text == std::string::npos) continue;
            const std::string_view said = std::string_view(line).substr(text + 2);
            if (said.starts_with("Clicked ") || IsProgress(said)) lines.push_back(line);
        }
        if (lines.size() > 30) lines.erase(lines.begin(), lines.end() - 30);
        return Strings::Join(lines, "\n");
    }

    struct Moment {
        double Real, Virtual;
    };

    const RealGame& _game;
    WindowDriver _driver;
    GameStage _stage;
    Reader _reader;
    std::optional<Vec2> _pending;
    Counts _twin, _before, _real;
    std::size_t _read = 0;
    int _realClicks = 0;
    bool _realMoving = false;
    /// The window's and the twin's time when the window first showed the effect of a tap.
    std::optional<Moment> _since;
    double _tapped = 0;
};

}  // namespace narvelle
