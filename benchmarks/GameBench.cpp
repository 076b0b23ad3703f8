/*
 * Measures the game as a whole: frame times, memory, launch time and the processor's load on a
 * still screen. The frame benchmarks run a GameStage inside this process and let a Reader play it,
 * timing frames from its OnScreen hook. RealProgram starts the built program as a child on a
 * virtual display and reads its memory and processor time from /proc, while a twin in this process
 * leads the reading. A step that does not come about throws through Require. The results go to
 * bench::FigureTarget.
 */
#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <thread>

#include "Targets.h"
#include "platform/audio/AudioClip.h"
#include "platform/base/Time.h"
#include "platform/render/Renderer.h"
#include "playtest/Reader.h"
#include "support/WindowDriver.h"
#include "ui/framework/UIManager.h"

namespace narvelle {
namespace {

/// A field of one of a process's files under /proc, counted from 1.
double ProcessFigure(pid_t process, const std::string& file, std::size_t field) {
    // Only the file's first line is read, and the field is its nth word. A line with too few words
    // throws, as does a word that is no number.
    std::string line;
    std::getline(std::ifstream(Format("/proc/{}/{}", process, file)), line);
    return Parse<double>(Strings::Words(line).at(field - 1)).value();
}

// The second field of statm is the resident size in pages: 25600 pages of 4096 bytes are 100 MiB.
double ResidentMiB(pid_t process) { return ProcessFigure(process, "statm", 2) * sysconf(_SC_PAGESIZE) / (1 << 20); }

// malloc serves large blocks by mmap and counts them apart from its heap, so both figures are
// needed for the total in use.
double AllocatedMiB() { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / (1 << 20); }

// Fields 14 and 15 of stat are the time in user mode and in the kernel, in clock ticks. At 100
// ticks a second, 150 ticks are 1.5 seconds.
double CpuSeconds(pid_t process) {
    return (ProcessFigure(process, "stat", 14) + ProcessFigure(process, "stat", 15)) / sysconf(_SC_CLK_TCK);
}

void Require(bool condition) {
    if (!condition) throw std::runtime_error("The program did not get there");
}

/// Times thirty frames before each of the reader's taps.
void FramesOfAChapter(benchmark::State& state) {
    std::vector<double> frames;
    for (auto _ : state) {
        GameStage stage({});
        Reader reader(stage.App());
        reader.OpenStory(0);
        reader.Tap("buttonContinueStory");
        reader.Tap("loadingDialogue/buttonPlay");
        // The hook is set after the chapter is started, so the frames of the menus and of that tap
        // are not among the samples. Each frame is a sample of its own, not the thirty together.
        reader.OnScreen = [&] {
            for (int i = 0; i < 30; ++i) frames.push_back(bench::Milliseconds([&] { stage.App().RunFrames(); }));
        };
        reader.ReadUntil([] { return Scene::Name() == "SceneHome"; });
    }
    std::ranges::sort(frames);
    // Of 3000 sorted frames this takes index 2970, which 29 frames follow. The rounding down keeps
    // the index inside the vector as long as there is at least one frame.
    bench::FigureTarget("Dialogue: a frame's logic and layout, 99th percentile", frames[frames.size() * 99 / 100], 1,
                        "ms");
}
BENCHMARK(FramesOfAChapter)->Iterations(1)->Unit(benchmark::kSecond);

/// The whole game drawing into a real window, as its host does.
class DrawnGame {
public:
    DrawnGame() {
        // SDL looks for its display in the environment, so the variables must be in this process
        // before the video subsystem starts. They replace values that are already set.
        for (const std::string& variable : _display.Environment()) {
            const auto [name, value] = Strings::Cut(variable, "=");
            // setenv needs terminated strings, which views cut from a longer one are not.
            setenv(std::string(name).c_str(), std::string(value).c_str(), true);
        }
        Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0);
        _window = sdl::Own(SDL_CreateWindow("Narvelle", 0, 0, 1280, 720, 0), "window");
        _renderer.emplace(sdl::Own(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_ACCELERATED), "renderer"));
    }
    // Members are destroyed only after this body, which would be too late for the renderer and the
    // window: they have to go before SDL's video does, and the renderer before its window. The
    // virtual display is still there throughout.
    ~DrawnGame() {
        _renderer.reset();
        _window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void Frame() {
        // The logic runs first, so that the picture shows the scene of this very frame.
        Stage.App().RunFrames();
        _renderer->Textures().Sweep();
        _renderer->DrawScene();
        _renderer->Present();
    }

    // Declared first, so the game outlives the renderer that draws its scene.
    GameStage Stage{{}};

private:
    VirtualDisplay _display;
    sdl::Ptr<SDL_Window> _window;
    std::optional<Renderer> _renderer;
};

/// Reads the first five chapters, and draws one frame before each of the reader's taps.
void ChaptersInAWindow(benchmark::State& state) {
    for (auto _ : state) {
        DrawnGame game;
        Reader reader(game.Stage.App());
        reader.OpenStory(0);
        std::vector<double> frames;
        reader.OnScreen = [&] { frames.push_back(bench::Milliseconds([&] { game.Frame(); })); };
        for (int chapter = 0; chapter < 5; ++chapter) {
            reader.Tap("menu/buttonChapters");
            // One tap unlocks it and the next starts it.
            for (int taps = 0; G::UI()->targetStateMenu != StateMenu::loadDialogue; ++taps) {
                // Two taps should do. The limit ends the benchmark with an error instead of
                // tapping forever on a chapter that does not open.
                Require(taps < 5);
                reader.Tap(Format("ButtonChapter {}", chapter));
            }
            // Each chapter is read back to the home scene, where the next round finds the button
            // for the chapters.
            reader.ReadUntil([] { return Scene::Name() == "SceneHome"; });
        }
        std::ranges::sort(frames);
        // With an even number of frames this is the upper of the two in the middle.
        bench::FigureTarget("Dialogue: a whole frame, median", frames[frames.size() / 2], 16, "ms");
    }
}
BENCHMARK(ChaptersInAWindow)->Iterations(1)->Unit(benchmark::kSecond);

/// The first five chapters, four times over and once more.
void ReadTwentyChapters(const RealGame& game, const VirtualDisplay& display, const Path& content,
                        const ChildProcess& process, double bareMemory) {
    // The reader plays the twin in this process. G::UI(), Scene::Name() and Time::Now() below
    // therefore tell of the twin, and not of the child process whose memory is measured.
    MirroredReader mirror(game, display, content);
    Reader& reader = mirror.Twin();
    const auto residentInADialogue = [&] {
        // The real program may lag behind the twin, so its memory is read only once both show the
        // same line and two more seconds have let it settle.
        mirror.WaitForTheSameLine();
        std::this_thread::sleep_for(std::chrono::seconds(2));
        return ResidentMiB(process.Id());
    };
    // Opens a chapter, reads as far as its narrative dialogue and gives the memory there. The
    // chapter is left unfinished, and the caller has to read it to its end.
    const auto enter = [&](int chapter) {
        reader.Tap("menu/buttonChapters");
        // One tap unlocks it and the next starts it.
        for (int taps = 0; G::UI()->targetStateMenu != StateMenu::loadDialogue; ++taps) {
            Require(taps < 5);
            reader.Tap(Format("ButtonChapter {}", chapter));
        }
        reader.ReadUntil([&] { return Playtest(mirror.Stage().App()).Shows("dialogueNarative"); });
        return residentInADialogue();
    };
    reader.OpenStory(0);
    const double first = enter(0);
    bench::FigureTarget("Memory in a dialogue, above a bare window", first - bareMemory, 80, "MiB");
    double last = first;
    // The chapters run 1, 2, 3, 4, 0 and round again. The twentieth is 20 % 5 = 0, the chapter of
    // the first reading, so like is compared with like.
    for (int played = 1; played <= 20; ++played) {
        reader.ReadUntil([] { return Scene::Name() == "SceneHome"; });
        // A level-up or a reward may still come.
        const double arrived = Time::Now();
        // Four more seconds of reading clear away whatever pops up late and would cover the button
        // for the chapters.
        reader.ReadUntil([&] { return Time::Now() > arrived + 4; });
        last = enter(played % 5);
    }
    bench::FigureTarget("Memory after twenty chapters, above the first", last - first, 10, "MiB");
}

/// The sample, packed with a key every two seconds, so that a reader need not wait for one.
Path SampleWithKeysToSpare(const TempFolder& folder) {
    // Both folders lie in the caller's temporary folder, which must outlive every use of the
    // returned path.
    const Path sources = folder / "sources", content = folder / "content";
    // With the packed sample beside them, only what changed is packed again.
    std::filesystem::copy(NARVELLE_SOURCE_FOLDER "/sample", sources, std::filesystem::copy_options::recursive);
    std::filesystem::copy(Files::InstallFolder() / "content", content, std::filesystem::copy_options::recursive);
    const Path player = sources / "database/Player.json";
    std::string settings = Files::Read(player);
    for (const auto& [name, value] : {std::pair{"KeyGeneratorInterval", 2}, {"KeyGeneratorMaxValue", 50}}) {
        const std::regex setting(Format(R"("{}": *\d+)", name));
        // regex_replace returns the text unchanged when nothing matches, so a setting that is
        // absent has to be caught here. A match such as "KeyGeneratorMaxValue": 5 becomes
        // "KeyGeneratorMaxValue": 50.
        Require(std::regex_search(settings, setting));
        settings = std::regex_replace(settings, setting, Format(R"("{}": {})", name, value));
    }
    Files::Write(player, settings);
    ChildProcess pack(
        {ChildProcess::Program("narvelle-pack"), sources, content, "--resources", NARVELLE_SOURCE_FOLDER "/resources"});
    Require(pack.Wait() == 0);
    return content;
}

/// The real program, with its full log on, against a bare window of the same size.
void RealProgram(benchmark::State& state) {
    const VirtualDisplay display;
    const TempFolder folder;
    const Path content = SampleWithKeysToSpare(folder);
    const RealGame game(content);
    for (auto _ : state) {
        // Holds the program started last. After three launches the third is still running, and the
        // measurements that follow are taken from it.
        std::unique_ptr<ChildProcess> process;
        const auto quickestOfThree = [&](const std::function<void()>& start) {
            double best = HUGE_VAL;
            for (int i = 0; i < 3; ++i) {
                // The former process is let go before the clock starts, so its end is not part of
                // the next launch.
                process.reset();
                best = std::min(best, bench::Milliseconds(start));
            }
            return best;
        };
        const double bareStart = quickestOfThree([&] {
            process = std::make_unique<ChildProcess>(std::vector{ChildProcess::Program("narvelle-bare-window")},
                                                     display.Environment());
            Require(WaitInRealTime([&] { return process->Output().ends_with("shown\n"); }));
        });
        // This has to be read now, since the first launch of the game replaces the bare window.
        const double bareMemory = ResidentMiB(process->Id());
        // The first of the three fills the cache. The jukebox starts in the call that shows the buttons.
        const double start = quickestOfThree([&] {
            process = game.Start(display.Environment());
            Require(game.WaitForLog("Play album "));
        });
        // The difference leaves out what any window costs: 420 ms against 180 ms counts as 240 ms.
        bench::FigureTarget("Launch to the start-up buttons, above a bare window", start - bareStart, 250, "ms");

        constexpr int kStillSeconds = 5;
        // One second lets the work of starting die down before the still screen is measured.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const double before = CpuSeconds(process->Id());
        std::this_thread::sleep_for(std::chrono::seconds(kStillSeconds));
        // Processor time over elapsed time: 0.05 seconds used within 5 seconds are 1 % of one
        // core.
        bench::FigureTarget("A still screen with music, of one core",
                            (CpuSeconds(process->Id()) - before) * 100 / kStillSeconds, 2, "%");

        // A failure while reading marks the benchmark as failed, but the launch and still-screen
        // figures are already handed over by then.
        try {
            ReadTwentyChapters(game, display, content, *process, bareMemory);
        } catch (const std::exception& failure) {
            state.SkipWithError(failure.what());
        }
    }
}
BENCHMARK(RealProgram)->Iterations(1)->Unit(benchmark::kSecond);

/// Clips stay compressed, whatever their length, so the game's own tracks serve.
void AnHourOfTracks(benchmark::State& state) {
    const Bytes track = Files::Read(Files::InstallFolder() / "resources/album-001/tide_bell.ogg");
    for (auto _ : state) {
        // The track itself is loaded before this reading, so only what the clips add is counted.
        const double before = AllocatedMiB();
        std::vector<AudioClipPtr> clips;
        for (int i = 0; i < 70; ++i)
            clips.push_back(std::make_shared<AudioClip>(AssetSource::File{"track", "track", track}));
        // The allowance is one compressed track per clip. With a track of 1 MiB, 70 clips that add
        // 76 MiB give a figure of 6. The clips must still be alive when the memory is read on the
        // next line.
        const double compressed = static_cast<double>(clips.size() * track.size()) / (1 << 20);
        bench::FigureTarget("An hour of tracks, above their compressed size", AllocatedMiB() - before - compressed, 10,
                            "MiB");
    }
}
BENCHMARK(AnHourOfTracks)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace narvelle
