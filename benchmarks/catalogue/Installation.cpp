/*
 * Generates a game database and its texts at a chosen scale, publishes both on a fake server and
 * runs the game against it headlessly. The constructor does this once, with a save, and quits, so
 * that later starts find a filled data folder. Start puts a clock around Launch and checks the
 * catalogue once the clock has stopped. Save reaches the game through the global accessors, so it
 * needs a game that has been launched and not yet quit.
 */
#include "catalogue/Installation.h"

#include "Targets.h"
#include "app/Initializer.h"
#include "content/DataManager.h"
#include "content/Language.h"
#include "content/records/GameDB.h"
#include "core/G.h"
#include "core/engine/GameEngine.h"
#include "platform/scene/SceneObject.h"
#include "story/ChapterManager.h"

namespace narvelle::bench {
namespace {

// At scale 1 the 500 chapters make 50 episodes, 10 stories, 5000 sub-chapters and 15,000 choices.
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

// Ids begin at 1, hence the steps down and up again around each division: chapter 51 falls in
// episode 6, which is "Episode-1" of story 2. The first chapter to fall in a story or an episode
// adds it, and the later ones find it there.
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
        // The cast walks round the first 300 characters: chapter 1 gets 5 to 8, chapter 75 gets 1
        // to 4. These ids exist at every scale from 1 up.
        db.ChapterCharacters.Add({.ChapterId = id, .CharacterId = (id * kCastOfChapter + member) % kCharacters + 1});
    }
    for (int part = 0; part < kSubChaptersOfChapter; ++part) {
        // Chapter 1 gets the ids 10 to 19 and chapter 2 gets 20 to 29, so no two chapters share
        // one. This holds as long as a part stays below kSubChaptersOfChapter.
        const int sub = id * kSubChaptersOfChapter + part;
        db.SubChapters.Add(
            {.Id = sub, .Name = Format("Text_{}", sub), .ChapterId = id, .DialogueFile = Format("dialogue_{}", sub)});
        for (int number = 1; number <= kChoicesOfSubChapter; ++number) {
            // The remainder plus one stays within the templates 1 to 20: sub-chapter 19 takes
            // template 20, and sub-chapter 20 takes template 1.
            db.ChapterChoices.Add({.ChoiceNumber = number,
                                   .SubChapterId = sub,
                                   .Price = 5,
                                   .CurrencyType = CurrencyType::VadUzid,
                                   .RewardTemplateId = sub % kRewardTemplates + 1});
        }
    }
}

void AddCharacter(GameDB& db, int id) {
    // The multiplication scatters the names, so that they don't come in the order of the ids:
    // character 1 is Name7919 and character 2 is Name5831.
    db.Characters.Add({.Id = id, .FirstName = Format("Name{}", id * 7919 % 10007), .LastName = "Moor"});
    for (int face = 0; face < kExpressionsOfCharacter; ++face) {
        // Faces 0 to 4 belong to appearance 0, and 5 to 9 to appearance 1. The chapter of the same
        // number exists, since there are more chapters than characters at each scale.
        db.Expressions.Add({.Id = id * kExpressionsOfCharacter + face,
                            .Name = face == 0 ? "normal" : "smile",
                            .CharId = id,
                            .AppearanceId = face / 5,
                            .AssetName = Format("character_{}_{}", id, face),
                            .ChapterId = id});
    }
}

}  // namespace

Installation::Installation(int scale) : _scale(scale) {
    GameDB db;
    db.Player.KeyGeneratorInterval = 3600;
    db.Languages.Add({.Code = "EN", .ResourceName = "en.json"});
    db.Votes = {{.Id = 1}, {.Id = 2}, {.Id = 3}};
    for (int id = 1; id <= kRewardTemplates; ++id) {
        // Two entries share each id, one for experience and one for money.
        db.RewardTemplates.Add({.Id = id, .ValueType = RewardType::Exp, .Value = 5});
        db.RewardTemplates.Add({.Id = id, .ValueType = RewardType::Money, .Value = 10});
    }
    for (int id = 1; id <= kChapters * scale; ++id) AddChapter(db, id);
    for (int id = 1; id <= kCharacters * scale; ++id) AddCharacter(db, id);
    LanguageData texts;
    // Stories, chapters and sub-chapters are named "Text_n" too. Their highest number at scale 1
    // is 5009, so the 20,000 keys cover them all.
    for (int key = 0; key < kLanguageKeys * scale; ++key) {
        texts.Items.push_back({Format("Text_{}", key), Format("The lantern number {} swings in the wind.", key)});
    }
    _server->Publish("GameDB.json", Json::ToString(db));
    _server->Publish("en.json", texts.ToString());
    Start();
    Save();
    Quit();
}

double Installation::Start() {
    // Closing an earlier game happens before the clock starts, so that it doesn't count as part of
    // the launch.
    Quit();
    const double milliseconds = Milliseconds([this] { Launch(); });
    CheckCatalogue();
    return milliseconds;
}

void Installation::Launch() {
    // Without this, the assignment below would build the new application while the old one still
    // existed.
    Quit();
    _app = std::make_unique<HeadlessApplication>(
        ApplicationSetup{.DataFolder = _folder / "data",
                         .Settings = Format(R"({"URLServerResourceFileProduction":"{}", "URLServerAPILocalhost":"{}"})",
                                            FakeServer::kContentUrl, FakeServer::kApiUrl),
                         .Provide = [this](Context& context) { context.Provide<HttpTransport>(_server); }});
    // No scene is loaded: an object with the name under which Initializer::Instance looks is
    // enough to boot the engines.
    SceneObject::Create("Canvas")->AddComponent<Initializer>();
    if (!_app->RunUntil([] { return G::Engine()->Initialized(); })) throw std::runtime_error("No start.");
}

// A start that lost part of the catalogue would look fast, so the sub-chapters are counted: scale
// 2 must give 10,000.
void Installation::CheckCatalogue() const {
    if (std::ssize(G::Chapter()->SubChapters()) != kChapters * kSubChaptersOfChapter * _scale) {
        throw std::runtime_error("The catalogue was not built.");
    }
}

double Installation::Save() {
    constexpr int kSeries = 8;
    const double milliseconds = Milliseconds([] {
        for (int i = 0; i < kSeries; ++i) {
            G::Data()->UserData.Player.Money += 1;
            G::Data()->save();
        }
    });
    return milliseconds / kSeries;
}

}  // namespace narvelle::bench
