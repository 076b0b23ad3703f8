/*
 * Times the ways content reaches the game: parsing the database, downloading bundles, fetching
 * cached ones, repacking the sample and opening sounds. Each benchmark runs the game's path beside
 * a baseline on the same or nearly the same data, such as a bare parse, curl or an unchanged pack,
 * and hands the comparison to bench::FigureTarget. Preparation stays outside the timed lambdas.
 * Where files are needed, they lie in a TempFolder declared before whatever uses them, so it is
 * removed last.
 */
#include <vorbis/vorbisfile.h>

#include <random>
#include <thread>

#include "Targets.h"
#include "app/Initializer.h"
#include "content/AssetBundleManager.h"
#include "content/DownloadEngine.h"
#include "content/records/GameDB.h"
#include "core/G.h"
#include "core/GameUtil.h"
#include "core/engine/GameEngine.h"
#include "pack/Packer.h"
#include "platform/audio/VorbisStream.h"
#include "platform/base/TempFolder.h"
#include "platform/base/Time.h"
#include "platform/scene/Application.h"
#include "platform/scene/HeadlessApplication.h"
#include "platform/scene/SceneObject.h"
#include "server/LocalServer.h"
#include "support/FakeServer.h"

namespace narvelle {
namespace {

using bench::Milliseconds;

/// Rows of the three tables that grow with the content.
std::string DatabaseOfFiveMegabytes() {
    GameDB db;
    std::string text;
    // The text starts empty, so at least one batch is added. The whole database is written out
    // again after each batch to learn its size, which is why rows come 500 at a time and not
    // singly. The result overshoots five million bytes by less than one batch.
    for (int id = 0; text.size() < 5'000'000; text = Json::ToString(db)) {
        // The inner loop advances the outer id, so the batches run 0 to 499, 500 to 999 and so on,
        // and no id comes twice.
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
    // Both sums run over all iterations, so the ratio at the end weighs each iteration by its
    // time.
    double bare = 0;
    double ours = 0;
    for (auto _ : state) {
        // The optional lets the document be built inside the timed lambda and freed outside it.
        // Freeing the tree is thus not counted, and its memory is released before the second
        // reading starts. The pointer below stands outside its lambda for the same reason.
        std::optional<JsonDocument> document;
        bare += Milliseconds([&] { document.emplace(text); });
        document.reset();
        std::unique_ptr<GameDB> db;
        const double took =
            Milliseconds([&] { db = DownloadEngine::LoadResourceFile<GameDB>(folder / "GameDB.json"); });
        // The library expects seconds here, while Milliseconds gives milliseconds. Only the game's
        // own reading counts as the iteration's time.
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
    // With --fail an HTTP error status counts as a failure instead of being saved as a file, and
    // --noproxy keeps a configured proxy out of the local transfer.
    std::string curl = Format("curl --silent --fail --noproxy '*' --create-dirs --output-dir '{}'", folder / "curl");
    Bytes content(kFileSize, '\0');
    // The generator has its default seed, so the bytes are the same in every run, and being random
    // they would not shrink under compression.
    std::ranges::generate(content, std::minstd_rand());
    for (int i = 0; i < kFiles; ++i) {
        const std::string name = Format("bundle{}", i);
        // A different first byte gives each file its own content. It has to be set before the file
        // is written and its CRC taken.
        content[0] = static_cast<char>(i);
        Files::Write(folder / "content" / name, content);
        files.push_back({{}, server.ContentUrl() + "/" + name, name, GameUtil::GenCRC32(content)});
        // Each -O saves under the last part of its URL. A single curl process fetches all fifty,
        // one after another.
        curl += " -O " + files.back().URL;
    }

    for (auto _ : state) {
        const double curlTook = Milliseconds([&] {
            if (std::system(curl.c_str()) != 0) state.SkipWithError("curl failed");
        });
        Application application({.DataFolder = folder / "data"});
        double longestFrame = 0;
        const double took = Milliseconds([&] {
            // Queueing and starting happen between two frames and would hold up the picture like a
            // long frame, so they are the first candidate for the longest.
            longestFrame = Milliseconds([&] {
                // The queue gets pointers into the vector. It has stopped growing by now, which
                // would move its elements, and it outlives the application.
                for (const ResourceFile& file : files) G::Download()->AddDownloadObjectFromResource(&file);
                G::Download()->StartDownload();
            });
            while (G::Download()->Started()) {
                const double frame = Milliseconds([&] { application.Step(Time::kFrame); });
                longestFrame = std::max(longestFrame, frame);
                // Time::kFrame is in seconds and the frame in milliseconds. A frame of 4 ms leaves
                // about 12.7 ms to sleep; one longer than a sixtieth of a second gives a negative
                // duration, for which sleep_for returns at once.
                std::this_thread::sleep_for(std::chrono::duration<double>(Time::kFrame - frame / 1000));
            }
        });
        // The loop above ends when the download no longer runs, which does not tell how much of it
        // arrived, so the files are counted.
        if (G::Download()->TotalDownloaded() != kFiles) state.SkipWithError("Not every file arrived");
        state.SetIterationTime(took / 1000);
        state.counters["curl_ms"] = curlTook;
        // Three frames for each of 50 files at a sixtieth of a second allow 2500 ms. If curl took
        // 400 ms, the limit is 2 * 400 + 2500 = 3300 ms.
        bench::FigureTarget("Downloading 200 MB in 50 files (twice curl + 3 frames a file)", took,
                            2 * curlTook + 3 * kFiles * Time::kFrame * 1000, "ms");
        bench::FigureTarget("Downloading 200 MB in 50 files, longest frame", longestFrame, 50, "ms");
    }
}
// One iteration only, since the data folder is kept between iterations and a second one would
// start with the first one's files.
BENCHMARK(DownloadFiftyFiles)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

using Fetch = std::function<void(const Action& arrived)>;

// A null asset is not reported, so a failed fetch shows up as a missing arrival in the caller's
// count.
template <class T>
AssetBundleManager::Callback<T> Arrives(const Action& arrived) {
    return [arrived](std::shared_ptr<T> asset) {
        if (asset) arrived();
    };
}

/// The first fetch of a screen: of the asset that bears the bundle's name, or else of its first, by its kind.
Fetch FirstFetchOf(const Path& file) {
    // The bundle is opened here, ahead of any start, just to choose the kind of fetch. The
    // returned function holds copies of the names and asks G for the manager when called, so one
    // Fetch serves every later start.
    const std::string bundle = file.filename();
    const auto assets = AssetBundle::Open(file);
    // Anything listed under the bundle's own name makes it a sprite atlas.
    if (!assets->List(bundle).empty()) {
        return [=](const Action& arrived) {
            G::AssetBundle()->FetchSpriteAtlas(bundle, bundle, Arrives<SpriteAtlas>(arrived));
        };
    }
    const std::vector<std::string> names = assets->List("");
    // A bundle without any asset throws here.
    const std::string asset = std::ranges::count(names, bundle) ? bundle : names.at(0);
    // The type_identity argument carries the asset type into the lambda, where it is deduced, so
    // that each kind below needs just one line.
    const auto fetch = [&]<class T>(std::type_identity<T>) -> Fetch {
        return [=](const Action& arrived) { G::AssetBundle()->FetchAsset<T>(bundle, asset, Arrives<T>(arrived)); };
    };
    // The kind is the first extension under which the asset can be read. What matches none is
    // taken for a sprite without a further test.
    if (assets->ReadFile(asset, ".json")) return fetch(std::type_identity<TextAsset>());
    if (assets->ReadFile(asset, ".xml")) return fetch(std::type_identity<Template>());
    if (assets->ReadFile(asset, ".ogg")) return fetch(std::type_identity<AudioClip>());
    if (assets->ReadFile(asset, ".ogv")) return fetch(std::type_identity<VideoClip>());
    return fetch(std::type_identity<Sprite>());
}

/// A device on which every bundle of the packed sample is cached, as after a first round of play. The resource
/// manifest lists the bundles with their CRCs, or lists none of them, so that nothing checks them.
class CachedSample {
public:
    explicit CachedSample(bool listed) {
        const Path sample = Files::InstallFolder() / "content/Android";
        std::vector<Path> bundles;
        for (const auto& entry : std::filesystem::directory_iterator(sample)) {
            const std::string name = entry.path().filename();
            if (name == "Bootup.json" || name == "ProjectResource.json") continue;
            const bool isBundle = entry.path().extension() != ".json";
            // Bundles are published in either case; the remaining .json files, the manifest among
            // them, only for a listed sample.
            if (!isBundle || listed) _server->Publish(name, Files::Read(entry.path()));
            if (isBundle) bundles.push_back(entry.path());
        }
        // A directory is iterated in no particular order. Sorting makes both samples fetch the
        // same bundles in the same sequence.
        std::ranges::sort(bundles);
        const Path cache = _folder / "data/files/ProjectResources";
        std::filesystem::create_directories(cache);
        for (const Path& file : bundles) {
            std::filesystem::copy_file(file, cache / file.filename());
            _fetches.push_back(FirstFetchOf(file));
        }
    }

    /// Starts the game, and gives the milliseconds that the first fetch of each bundle takes, all together.
    double FetchEachOnce() {
        // The application lives for this call alone, while the data folder stays, so every call is
        // a new start on the same cache. The fake server takes the place of the HTTP transport.
        HeadlessApplication app(ApplicationSetup{
            .DataFolder = _folder / "data",
            .Settings = Format(R"({"URLServerResourceFileProduction":"{}", "URLServerAPILocalhost":"{}"})",
                               FakeServer::kContentUrl, FakeServer::kApiUrl),
            .Provide = [this](Context& context) { context.Provide<HttpTransport>(_server); }});
        SceneObject::Create("Canvas")->AddComponent<Initializer>();
        // Start-up is awaited before the clock runs, so only the fetches are timed.
        if (!app.RunUntil([] { return G::Engine()->Initialized(); })) throw std::runtime_error("No start.");
        int arrived = 0;
        const double milliseconds = Milliseconds([&] {
            // The time covers the fetches only if the callbacks run before each call returns,
            // which the count afterwards confirms.
            for (const Fetch& fetch : _fetches) fetch([&] { ++arrived; });
        });
        // A bundle that is not in the cache would be downloaded, and arrive later.
        if (arrived != std::ssize(_fetches)) throw std::runtime_error("A bundle did not arrive at once.");
        return milliseconds;
    }

private:
    TempFolder _folder;
    std::shared_ptr<FakeServer> _server = std::make_shared<FakeServer>();
    std::vector<Fetch> _fetches;
};

/// The fastest of several starts, since what else runs on the machine only ever adds to a run.
void FirstFetchOfEachCachedBundle(benchmark::State& state) {
    constexpr int kStarts = 15;
    CachedSample listed(true);
    CachedSample unlisted(false);
    double checked = INFINITY;
    double unchecked = INFINITY;
    for (auto _ : state) {
        // The two samples take turns, so that a slow spell of the machine falls on both.
        for (int start = 0; start < kStarts; ++start) {
            checked = std::min(checked, listed.FetchEachOnce());
            unchecked = std::min(unchecked, unlisted.FetchEachOnce());
        }
    }
    state.counters["checked_ms"] = checked;
    state.counters["unchecked_ms"] = unchecked;
    // For example, 12 ms checked against 10 ms unchecked gives 1.2, within the limit of 1.25.
    bench::FigureTarget("First fetch of each cached bundle, checked against the manifest", checked / unchecked, 1.25,
                        "x");
}
BENCHMARK(FirstFetchOfEachCachedBundle)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The sample packed over its own publication with one line of a script changed, against packed over it unchanged: the
/// new publication shares every file but the script's bundle and the manifests with the old one, and copies none.
void RepackTheSampleWithOneScriptLineChanged(benchmark::State& state) {
    constexpr int kPacks = 10;
    const TempFolder folder;
    const auto recursive = std::filesystem::copy_options::recursive;
    // The sources are copied because the script is edited below, and the publication because it is
    // packed over.
    std::filesystem::copy(NARVELLE_SOURCE_FOLDER "/sample", folder / "sources", recursive);
    std::filesystem::copy(Files::InstallFolder() / "content", folder / "content", recursive);
    // Writing the date out and parsing it again drops the time of day. As it is fixed once, all
    // packs get the same day even if midnight passes meanwhile.
    const pack::PackOptions options{
        .Sources = folder / "sources",
        .Output = folder / "content",
        .Resources = NARVELLE_SOURCE_FOLDER "/resources",
        .Today = *DateTime::ParseExact(DateTime::Now().ToString("yyyy-MM-dd"), "yyyy-MM-dd")};
    const Path script = folder / "sources/scripts/starfall/s07e01c01_delivery.script";
    const std::string text = Files::Read(script);
    const std::string line = "That was the plan.";
    // An error set before the loop keeps its body from running, so the replace below never meets a
    // line that was not found.
    if (text.find(line) == std::string::npos) state.SkipWithError("The script has no such line");
    // This untimed pack brings the output in line with these options, so that the first unchanged
    // round has nothing to write.
    pack::Pack(options);

    double changed = INFINITY;
    double unchanged = INFINITY;
    for (auto _ : state) {
        // Each round flips the script. Round 0 packs the longer line; round 1 first packs that
        // again as the unchanged case, then restores the original as the change; round 2 edits it
        // anew. Every second pack thus sees exactly one changed line.
        for (int round = 0; round < kPacks; ++round) {
            pack::PackReport report;
            unchanged = std::min(unchanged, Milliseconds([&] { report = pack::Pack(options); }));
            if (report.ChangedFiles != 0) state.SkipWithError("An unchanged pack wrote a file");
            // Each edit starts from the original text, so edits do not pile up.
            std::string edited = text;
            if (round % 2 == 0) edited.replace(edited.find(line), line.size(), "That was the plan, once.");
            Files::Write(script, edited);
            changed = std::min(changed, Milliseconds([&] { report = pack::Pack(options); }));
            // The bundle and the two manifests.
            if (report.ChangedFiles != 3) state.SkipWithError("The changed pack did not write three files");
        }
    }
    state.counters["changed_ms"] = changed;
    state.counters["unchanged_ms"] = unchanged;
    bench::FigureTarget("Repacking the sample with one script line changed, against unchanged", changed / unchanged, 3,
                        "x");
}
BENCHMARK(RepackTheSampleWithOneScriptLineChanged)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Opens the sound as the library alone would, from memory, and closes it again.
void OpenUnchecked(std::string_view sound) {
    struct Reader {
        std::string_view Bytes;
        std::size_t Offset = 0;
    } reader{sound};
    // In order: read, seek, close and tell. Close is null because the view owns nothing. As
    // seeking works, the library treats the sound as seekable and also looks at its end while
    // opening.
    const ov_callbacks callbacks{
        [](void* target, std::size_t size, std::size_t count, void* source) {
            auto& self = *static_cast<Reader*>(source);
            // The copy is cut to what is left and gives 0 at the end, which the library takes for
            // the end of the file. It would throw for an offset beyond the size, which the seek
            // below never lets through.
            const std::size_t copied = self.Bytes.copy(static_cast<char*>(target), size * count, self.Offset);
            self.Offset += copied;
            return copied / size;
        },
        [](void* source, ogg_int64_t offset, int whence) {
            auto& self = *static_cast<Reader*>(source);
            offset += whence == SEEK_CUR ? self.Offset : (whence == SEEK_END ? self.Bytes.size() : 0);
            // In a sound of 1000 bytes, moving 100 on from 900 lands on the end and is allowed,
            // while 101 is refused and leaves the offset as it was.
            if (offset < 0 || offset > std::ssize(self.Bytes)) return -1;
            self.Offset = offset;
            return 0;
        },
        nullptr, [](void* source) { return static_cast<long>(static_cast<Reader*>(source)->Offset); }};
    OggVorbis_File file;
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) throw std::runtime_error("Not a sound.");
    ov_clear(&file);
}

/// Every sound of the sample and of the game's resources, opened as the game opens it, against the library's opening
/// alone. The fastest of several rounds.
void OpenEachSound(benchmark::State& state) {
    constexpr int kRounds = 200;
    // All sounds are read into memory first, so the disk has no part in the times.
    std::vector<Bytes> sounds;
    for (const char* folder : {"sample/sounds", "resources"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Path(NARVELLE_SOURCE_FOLDER) / folder)) {
            if (entry.path().extension() == ".ogg") sounds.push_back(Files::Read(entry.path()));
        }
    }
    // The opened stream is a temporary that goes within the statement, so closing is timed here
    // just as ov_clear is in OpenUnchecked.
    const auto openChecked = [&] {
        for (const Bytes& sound : sounds) {
            if (!VorbisStream::Open(sound, "sound")) throw std::runtime_error("Not a sound.");
        }
    };
    const auto openUnchecked = [&] {
        for (const Bytes& sound : sounds) OpenUnchecked(sound);
    };
    std::array<double, 2> fastest{};
    // The results are unpacked below in the order in which the two functions are passed.
    for (auto _ : state) fastest = bench::FastestInTurns(kRounds, openChecked, openUnchecked);
    const auto [checked, unchecked] = fastest;
    state.counters["sounds"] = static_cast<double>(sounds.size());
    state.counters["checked_ms"] = checked;
    state.counters["unchecked_ms"] = unchecked;
    bench::FigureTarget("Opening each sound, checked against the library's open alone", checked / unchecked, 1.25, "x");
}
BENCHMARK(OpenEachSound)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace narvelle
