#include <algorithm>
#include <cmath>
#include <vector>

#include "Targets.h"
#include "app/Initializer.h"
#include "content/DataManager.h"
#include "content/Language.h"
#include "content/records/GameDB.h"
#include "core/G.h"
#include "core/engine/GameEngine.h"
#include "platform/base/TempFolder.h"
#include "platform/scene/HeadlessApplication.h"
#include "platform/scene/SceneObject.h"
#include "story/ChapterManager.h"
#include "support/FakeServer.h"

namespace narvelle::bench {
namespace {

constexpr int kChapters = 500;
constexpr int kSubChaptersOfChapter = 10;
constexpr int kChoicesOfSubChapter = 3;
constexpr int kChaptersOfEpisode = 10;
constexpr int kEpisodesOfStory = 5;
constexpr int kCharacters = 300;
constexpr int kCastOfChapter = 4;
constexpr int kExpressionsOfCharacter = 10;
constexpr int kLanguageKeys = 20'000;
constexpr int kRewardTemplates = 20;

void AddChapter(GameDB& db, int id) {
    const int episode = (id - 1) / kChaptersOfEpisode + 1;
    const int story = (episode - 1) / kEpisodesOfStory + 1;
    if (!db.Stories.Find(story)) db.Stories.Add({.Id = story, .Name = Format("Text_{}", story)});
    if (!db.Episodes.Find(episode)) {
        const std::string name = Format("Episode-{}", (episode - 1) % kEpisodesOfStory + 1);
        db.Episodes.Add({.Id = episode, .Name = name, .StoryId = story});
        db.EpisodeUnlockPrices.Add({.EpisodeId = episode, .CurrencyType = CurrencyType::Key, .Price = 1});
    }
    db.Chapters.Add(
        {.Id = id, .Name = Format("Text_{}", id), .ExpReward = 10, .MoneyReward = 20, .EpisodeId = episode});
    db.ChapterUnlockPrices.Add({.ChapterId = id, .CurrencyType = CurrencyType::Key, .Price = 1});
    for (int member = 0; member < kCastOfChapter; ++member) {
        db.ChapterCharacters.Add({.ChapterId = id, .CharacterId = (id * kCastOfChapter + member) % kCharacters + 1});
    }
    for (int part = 0; part < kSubChaptersOfChapter; ++part) {
        const int sub = id * kSubChaptersOfChapter + part;
        db.SubChapters.Add(
            {.Id = sub, .Name = Format("Text_{}", sub), .ChapterId = id, .DialogueFile = Format("dialogue_{}", sub)});
        for (int number = 1; number <= kChoicesOfSubChapter; ++number) {
            db.ChapterChoices.Add({.ChoiceNumber = number,
                                   .SubChapterId = sub,
                                   .Price = 5,
                                   .CurrencyType = CurrencyType::VadUzid,
                                   .RewardTemplateId = sub % kRewardTemplates + 1});
        }
    }
}

void AddCharacter(GameDB& db, int id) {
    db.Characters.Add({.Id = id, .FirstName = Format("Name{}", id * 7919 % 10007), .LastName = "Moor"});
    for (int face = 0; face < kExpressionsOfCharacter; ++face) {
        db.Expressions.Add({.Id = id * kExpressionsOfCharacter + face,
                            .Name = face == 0 ? "normal" : "smile",
                            .CharId = id,
                            .AppearanceId = face / 5,
                            .AssetName = Format("character_{}_{}", id, face),
                            .ChapterId = id});
    }
}

/// A device that has run the game once on a generated catalogue, so that its cache and its save are filled.
class Installation {
public:
    explicit Installation(int scale) : _scale(scale) {
        GameDB db;
        db.Player.KeyGeneratorInterval = 3600;
        db.Languages.Add({.Code = "EN", .ResourceName = "en.json"});
        db.Votes = {{.Id = 1}, {.Id = 2}, {.Id = 3}};
        for (int id = 1; id <= kRewardTemplates; ++id) {
            db.RewardTemplates.Add({.Id = id, .ValueType = RewardType::Exp, .Value = 5});
            db.RewardTemplates.Add({.Id = id, .ValueType = RewardType::Money, .Value = 10});
        }
        for (int id = 1; id <= kChapters * scale; ++id) AddChapter(db, id);
        for (int id = 1; id <= kCharacters * scale; ++id) AddCharacter(db, id);
        LanguageData texts;
        for (int key = 0; key < kLanguageKeys * scale; ++key) {
            texts.Items.push_back({Format("Text_{}", key), Format("The lantern number {} swings in the wind.", key)});
        }
        _server->Publish("GameDB.json", Json::ToString(db));
        _server->Publish("en.json", texts.ToString());
        Start();
        Save();
        Quit();
    }

    /// Gives the milliseconds from a launch until every engine is initialised.
    double Start() {
        Quit();
        const double milliseconds = Milliseconds([this] {
            _app = std::make_unique<HeadlessApplication>(ApplicationSetup{
                .DataFolder = _folder / "data",
                .Settings = Format(R"({"URLServerResourceFileProduction":"{}", "URLServerAPILocalhost":"{}"})",
                                   FakeServer::kContentUrl, FakeServer::kApiUrl),
                .Provide = [this](Context& context) { context.Provide<HttpTransport>(_server); }});
            SceneObject::Create("Canvas")->AddComponent<Initializer>();
            if (!_app->RunUntil([] { return G::Engine()->Initialized(); })) throw std::runtime_error("No start.");
        });
        if (std::ssize(G::Chapter()->SubChapters()) != kChapters * kSubChaptersOfChapter * _scale) {
            throw std::runtime_error("The catalogue was not built.");
        }
        return milliseconds;
    }

    /// Gives the milliseconds that it takes to store a change. It is the mean of a series, because the store does its
    /// housekeeping only every few saves.
    static double Save() {
        constexpr int kSeries = 8;
        const double milliseconds = Milliseconds([] {
            for (int i = 0; i < kSeries; ++i) {
                G::Data()->UserData.Player.Money += 1;
                G::Data()->save();
            }
        });
        return milliseconds / kSeries;
    }

    /// Closes the game, so that another installation can start.
    void Quit() { _app.reset(); }

private:
    int _scale;
    TempFolder _folder;
    std::shared_ptr<FakeServer> _server = std::make_shared<FakeServer>();
    std::unique_ptr<HeadlessApplication> _app;
};

double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

struct Timings {
    double Start = INFINITY;  ///< the fastest
    std::vector<double> Saves;
};

/// Launches the game once, stores a series of changes if asked to, and closes it again.
void TimeRound(Installation& installation, Timings& timings, bool save) {
    timings.Start = std::min(timings.Start, installation.Start());
    if (save) timings.Saves.push_back(installation.Save());
    installation.Quit();
}

/// A start is timed by the fastest of many, since what else runs on the machine only ever adds to one, and a start of
/// the tenfold catalogue is long enough to be interrupted in most rounds of a busy machine. The two catalogues take
/// turns, so that both meet the same spells of it. A store is timed by the median of fewer series.
void Catalogue(benchmark::State& state) {
    constexpr int kRounds = 15;
    constexpr int kSaveSeries = 7;
    for (auto _ : state) {
        Installation plainDevice(1);
        Installation tenfoldDevice(10);
        Timings plain, tenfold;
        for (int round = 0; round < kRounds; ++round) {
            TimeRound(plainDevice, plain, round < kSaveSeries);
            TimeRound(tenfoldDevice, tenfold, round < kSaveSeries);
        }
        state.counters["plain_start_ms"] = plain.Start;
        state.counters["tenfold_start_ms"] = tenfold.Start;
        FigureTarget("Catalogue: all engines initialise from the cache", plain.Start, 300, "ms");
        FigureTarget("Catalogue: one save", Median(plain.Saves), 25, "ms");
        FigureTarget("Catalogue: initialising ten times as much", tenfold.Start / plain.Start, 12, "x");
        FigureTarget("Catalogue: saving ten times as much", Median(tenfold.Saves) / Median(plain.Saves), 12, "x");
    }
}
BENCHMARK(Catalogue)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace narvelle::bench
