#include <random>
#include <thread>

#include "Targets.h"
#include "content/DownloadEngine.h"
#include "content/records/GameDB.h"
#include "core/G.h"
#include "core/GameUtil.h"
#include "platform/base/TempFolder.h"
#include "platform/base/Time.h"
#include "platform/scene/Application.h"
#include "server/LocalServer.h"

namespace narvelle {
namespace {

using bench::Milliseconds;

/// Rows of the three tables that grow with the content.
std::string DatabaseOfFiveMegabytes() {
    GameDB db;
    std::string text;
    for (int id = 0; text.size() < 5'000'000; text = Json::ToString(db)) {
        for (const int end = id + 500; id < end; ++id) {
            db.Chapters.Add({.Id = id, .Name = Format("Chapter_{}_Name", id), .ExpReward = id * 1.5});
            db.SubChapters.Add(
                {.Id = id, .Name = Format("SubChapter_{}", id), .DialogueFile = Format("dialogue-{}", id)});
            db.Expressions.Add({.Id = id, .Name = "happy", .AssetName = Format("character-{}-happy", id)});
        }
    }
    return text;
}

/// From the file to the rows, against parsing a text that is in memory already.
void ReadTheGameDatabase(benchmark::State& state) {
    const TempFolder folder;
    const Application application({.DataFolder = folder.Get()});
    const std::string text = DatabaseOfFiveMegabytes();
    Files::Write(folder / "GameDB.json", text);
    double bare = 0;
    double ours = 0;
    for (auto _ : state) {
        std::optional<JsonDocument> document;
        bare += Milliseconds([&] { document.emplace(text); });
        document.reset();
        std::unique_ptr<GameDB> db;
        const double took =
            Milliseconds([&] { db = DownloadEngine::LoadResourceFile<GameDB>(folder / "GameDB.json"); });
        state.SetIterationTime(took / 1000);
        ours += took;
    }
    bench::FigureTarget("Reading a 5 MB game database, against the bare JSON parse", ours / bare, 3, "x");
}
BENCHMARK(ReadTheGameDatabase)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Frames come sixty times a second of real time, as in the window.
void DownloadFiftyFiles(benchmark::State& state) {
    constexpr int kFiles = 50;
    constexpr std::size_t kFileSize = 4'000'000;
    const TempFolder folder;
    std::filesystem::create_directories(folder / "content");
    const server::LocalServer server({.ContentFolder = folder / "content", .DatabaseFile = folder / "server.db"});

    std::vector<ResourceFile> files;
    std::string curl = Format("curl --silent --fail --noproxy '*' --create-dirs --output-dir '{}'", folder / "curl");
    Bytes content(kFileSize, '\0');
    std::ranges::generate(content, std::minstd_rand());
    for (int i = 0; i < kFiles; ++i) {
        const std::string name = Format("bundle{}", i);
        content[0] = static_cast<char>(i);
        Files::Write(folder / "content" / name, content);
        files.push_back({{}, server.ContentUrl() + "/" + name, name, GameUtil::GenCRC32(content)});
        curl += " -O " + files.back().URL;
    }

    for (auto _ : state) {
        const double curlTook = Milliseconds([&] {
            if (std::system(curl.c_str()) != 0) state.SkipWithError("curl failed");
        });
        Application application({.DataFolder = folder / "data"});
        double longestFrame = 0;
        const double took = Milliseconds([&] {
            longestFrame = Milliseconds([&] {
                for (const ResourceFile& file : files) G::Download()->AddDownloadObjectFromResource(&file);
                G::Download()->StartDownload();
            });
            while (G::Download()->Started()) {
                const double frame = Milliseconds([&] { application.Step(Time::kFrame); });
                longestFrame = std::max(longestFrame, frame);
                std::this_thread::sleep_for(std::chrono::duration<double>(Time::kFrame - frame / 1000));
            }
        });
        if (G::Download()->TotalDownloaded() != kFiles) state.SkipWithError("Not every file arrived");
        state.SetIterationTime(took / 1000);
        state.counters["curl_ms"] = curlTook;
        bench::FigureTarget("Downloading 200 MB in 50 files (twice curl + 3 frames a file)", took,
                            2 * curlTook + 3 * kFiles * Time::kFrame * 1000, "ms");
        bench::FigureTarget("Downloading 200 MB in 50 files, longest frame", longestFrame, 50, "ms");
    }
}
BENCHMARK(DownloadFiftyFiles)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace narvelle
