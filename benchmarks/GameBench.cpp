#include <unistd.h>

#include <fstream>
#include <thread>

#include "Targets.h"
#include "platform/audio/AudioClip.h"
#include "playtest/Reader.h"
#include "support/WindowDriver.h"

namespace narvelle {
namespace {

/// A field of one of a process's files under /proc, counted from 1.
double ProcessFigure(pid_t process, const std::string& file, std::size_t field) {
    std::string line;
    std::getline(std::ifstream(Format("/proc/{}/{}", process, file)), line);
    return Parse<double>(Strings::Words(line).at(field - 1)).value();
}

double ResidentMiB(pid_t process) { return ProcessFigure(process, "statm", 2) * sysconf(_SC_PAGESIZE) / (1 << 20); }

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
        reader.OnScreen = [&] {
            for (int i = 0; i < 30; ++i) frames.push_back(bench::Milliseconds([&] { stage.App().RunFrames(); }));
        };
        reader.ReadUntil([] { return Scene::Name() == "SceneHome"; });
    }
    std::ranges::sort(frames);
    bench::FigureTarget("Dialogue: a frame's logic and layout, 99th percentile", frames[frames.size() * 99 / 100], 1,
                        "ms");
}
BENCHMARK(FramesOfAChapter)->Iterations(1)->Unit(benchmark::kSecond);

/// The real program, with its full log on, against a bare window of the same size.
void RealProgram(benchmark::State& state) {
    const VirtualDisplay display;
    const RealGame game;
    for (auto _ : state) {
        std::unique_ptr<ChildProcess> process;
        const auto quickestOfThree = [&](const std::function<void()>& start) {
            double best = HUGE_VAL;
            for (int i = 0; i < 3; ++i) {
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
        const double bareMemory = ResidentMiB(process->Id());
        // The first of the three fills the cache. The jukebox starts in the call that shows the buttons.
        const double start = quickestOfThree([&] {
            process = game.Start(display.Environment());
            Require(game.WaitForLog("Play album "));
        });
        bench::FigureTarget("Launch to the start-up buttons, above a bare window", start - bareStart, 250, "ms");

        constexpr int kStillSeconds = 5;
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const double before = CpuSeconds(process->Id());
        std::this_thread::sleep_for(std::chrono::seconds(kStillSeconds));
        bench::FigureTarget("A still screen with music, of one core",
                            (CpuSeconds(process->Id()) - before) * 100 / kStillSeconds, 2, "%");

        WindowDriver(game, display).ClickThroughToADialogue();
        std::this_thread::sleep_for(std::chrono::seconds(2));
        bench::FigureTarget("Memory in a dialogue, above a bare window", ResidentMiB(process->Id()) - bareMemory, 80,
                            "MiB");
    }
}
BENCHMARK(RealProgram)->Iterations(1)->Unit(benchmark::kSecond);

/// Clips stay compressed, whatever their length, so the game's own tracks serve.
void AnHourOfTracks(benchmark::State& state) {
    const Bytes track = Files::Read(Files::InstallFolder() / "resources/album-001/tide_bell.ogg");
    for (auto _ : state) {
        const double before = ResidentMiB(getpid());
        std::vector<AudioClipPtr> clips;
        for (int i = 0; i < 70; ++i)
            clips.push_back(std::make_shared<AudioClip>(AssetSource::File{"track", "track", track}));
        const double compressed = static_cast<double>(clips.size() * track.size()) / (1 << 20);
        bench::FigureTarget("An hour of tracks, above their compressed size",
                            ResidentMiB(getpid()) - before - compressed, 10, "MiB");
    }
}
BENCHMARK(AnHourOfTracks)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace narvelle
