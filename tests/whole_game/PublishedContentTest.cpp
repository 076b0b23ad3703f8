/*
 * Changes the content that a local server offers, lets the game fetch it, and checks what the
 * player then sees, what is cached and what is reported. The usual path is to build a changed
 * bundle or database from the packed sample, Publish it into `_content`, restart `stage`, walk to
 * the place that uses it, and look at the scene. A restart replaces the application, so a
 * Playtest, Reader or object taken before it must not be used afterwards. TakeErrors and
 * TakeExceptions are read once per case, so that one case isn't blamed for another.
 */
#include <gmock/gmock.h>

#include "content/Manifests.h"
#include "content/records/GameDB.h"
#include "economy/PlayerManager.h"
#include "economy/trophies/TrophyManager.h"
#include "minigames/hidden_object/GameHiddenObject.h"
#include "pack/OutputFolder.h"
#include "pack/ZipWriter.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Json.h"
#include "platform/base/Strings.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/TextAsset.h"
#include "platform/device/LinkOpener.h"
#include "platform/render/Painter.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ParticleBurst.h"
#include "platform/widgets/Placement.h"
#include "playtest/GameStage.h"
#include "playtest/Reader.h"
#include "support/OggFiles.h"
#include "ui/framework/UIManager.h"
#include "ui/settings/LinkSettings.h"

namespace narvelle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kPicture = "s01e01c01";  ///< the first chapter's Seek & Find

/// Keeps the links that would reach the browser.
class LinkRecorder : public LinkOpener {
public:
    // In the order of the launches. Tests clear it between taps where they count them.
    std::vector<std::string> Opened;

protected:
    // Reports success without starting anything, so the game goes on as if a browser had opened.
    bool Launch(const std::string& url) override {
        Opened.push_back(url);
        return true;
    }
};

/// The whole game against a local server that offers a copy of the packed sample, in which a test publishes files anew
/// as the content's authors would.
class PublishedContent : public testing::Test {
protected:
    // Static, as it runs while the members of the fixture are still being built. It fills the
    // folder and hands back its path for the options of `stage`.
    static Path CopyOfTheSample(const TempFolder& folder) {
        std::filesystem::copy(Files::InstallFolder() / "content", folder.Get(),
                              std::filesystem::copy_options::recursive);
        return folder.Get();
    }

    Path Served(const std::string& name) const { return _content / "Android" / name; }
    /// Where the game keeps what it downloaded.
    Path Cached(const std::string& name) const { return stage.DataFolder() / "files/ProjectResources" / name; }

    /// Offers the file, and lists it in the manifests with its CRC, as narvelle-pack does.
    void Publish(const std::string& name, const Bytes& bytes) {
        // Publishes every listed file again, the named one with the new bytes and the others as
        // they are. A name that the manifest doesn't list matches nothing, and its bytes are then
        // not published. The version stays the same, so the game has to notice the change by the
        // file's own entry.
        const auto listed = Json::Parse<ProjectResource>(Files::Read(Served("ProjectResource.json")));
        pack::OutputFolder folder(_content.Get(), "Android");
        for (const ResourceFile& file : listed.ResourceFiles)
            folder.Publish(file.FileName, file.FileName == name ? bytes : Files::Read(Served(file.FileName)));
        folder.Finish(listed.Version);
    }

    /// Publishes the database with some of its rows changed.
    void PublishDatabase(const std::function<void(GameDB&)>& change) {
        // Starts from the database as served now, not as packed, so changes add up over several
        // calls in one test.
        auto db = Json::Parse<GameDB>(Files::Read(Served("GameDB.json")));
        change(db);
        Publish("GameDB.json", Json::ToString(db));
    }

    /// Publishes the database with some of its rows changed, and starts the game again on it.
    void PublishDatabaseAndStart(const std::function<void(GameDB&)>& change) {
        PublishDatabase(change);
        stage.Restart({});
        // The trophies must be running before a test counts them. A failed ASSERT leaves this
        // function, not the test that called it.
        ASSERT_TRUE(stage.App().RunUntil([] { return G::Trophy()->Started(); }));
    }

    /// Trophies from `first` on, each with its expression, and with no reward but the experience.
    static void AddTrophies(GameDB& db, int first, const std::vector<std::string>& expressions, double exp = 0) {
        // The ids count up from `first`, so expression number i, from 0, belongs to trophy `first`
        // + i. The ids must still be free in the database.
        for (const std::string& expression : expressions) {
            db.Trophies.Add({.Id = first++,
                             .Name = "Trophy_1_Name",
                             .Description = "Trophy_1_Description",
                             .ImageName = "trophy_bronze",
                             .Expression = expression,
                             .TargetValue = 1,
                             .InventoryId = 1,
                             .ExpReward = exp});
        }
    }

    static int CountUnlocked(int first, int count) {
        int unlocked = 0;
        // Adds up the true answers. Every id in the range has to exist, as the trophy is used
        // without a check.
        for (int id = first; id < first + count; ++id) unlocked += G::Trophy()->GetTrophy(id)->Unlocked();
        return unlocked;
    }

    /// The files of a bundle of the packed sample, by their names.
    static std::map<std::string, Bytes> PackedFiles(const std::string& bundle) {
        const auto packed = AssetBundle::Open(Files::InstallFolder() / "content/Android" / bundle);
        std::map<std::string, Bytes> files;
        for (const std::string& name : packed->List("")) {
            // The extension is tried out, since the names are listed without it. Files of other
            // kinds are skipped, and so would be missing from a bundle that is rebuilt from this
            // map.
            for (const char* extension : {".png", ".xml"}) {
                if (auto file = packed->ReadFile(name, extension)) files[name + extension] = std::move(file->Content);
            }
        }
        return files;
    }

    /// The bundle as packed, with one of its files replaced.
    static Bytes BundleWith(const std::string& bundle, const std::string& file, const Bytes& bytes) {
        auto files = PackedFiles(bundle);
        // `file` includes its extension. A name that the bundle doesn't hold is added and replaces
        // nothing.
        files[file] = bytes;
        return pack::Zip(files);
    }

    /// The Seek & Find picture with its template's text changed.
    static Bytes PictureWith(const std::function<void(std::string&)>& change) {
        const std::string file = std::string(kPicture) + ".xml";
        // `change` gets a copy of the packed template, so edits from an earlier call are not in
        // it.
        std::string xml = PackedFiles(kPicture).at(file);
        change(xml);
        return BundleWith(kPicture, file, xml);
    }

    /// Pictures that the game refuses as it loads them, made from a good one.
    static std::vector<std::pair<std::string, Bytes>> RefusedPictures(const Bytes& png) {
        // Bytes 16 to 19 of a PNG hold its width, highest byte first. 00 00 20 01 is 8193, one
        // more than the 8192 allowed. The views are given their length of 4 because a plain
        // literal would end at its first zero.
        const auto wide = [&](std::string_view width) { return Bytes(png).replace(16, 4, width); };
        return {{"empty", ""},
                {"not a PNG", "GIF89a" + png.substr(6)},
                {"a side of 0", wide(std::string_view("\0\0\0\0", 4))},
                {"a side over 8192", wide(std::string_view("\0\0\x20\x01", 4))}};
    }

    /// The error lines that name the file.
    static long CountNaming(const std::vector<std::string>& errors, std::string_view file) {
        // Counts lines, so a line that names the file twice counts once.
        return std::ranges::count_if(errors, [&](const std::string& line) { return Strings::Contains(line, file); });
    }

    /// Made anew after each start, which replaces the application.
    Playtest Player() { return Playtest(stage.App()); }

    /// From the start-up screen of a new player or from the home screen, to the first chapter's Seek & Find, once it
    /// shows its picture or says that it has none.
    void OpenSeekAndFind() {
        Playtest player = Player();
        // A new player has to open the story first. After a restart with progress, the home screen
        // has the button already.
        if (!player.Shows("buttonHiddenObject")) Reader(stage.App()).OpenStory(0);
        player.Tap("buttonHiddenObject");
        // Either outcome ends the wait, so the caller still has to check which one it was.
        player.ExpectThat([&] { return player.Shows("B-room") || player.Shows("The download failed"); },
                          [] { return "Seek & Find neither plays nor fails"; });
    }

    /// Starts the game again, and waits until its Seek & Find shows the one and not the other.
    void StartAgainAndExpect(std::string_view shown, std::string_view gone) {
        stage.Restart({});
        OpenSeekAndFind();
        // Comes before the ExpectNot, for on a screen that shows nothing yet anything would seem
        // gone.
        Player().Expect(shown);
        Player().ExpectNot(gone);
    }

    // `stage` is declared last because its initializer copies the sample into `_content` and its
    // provider hands out `links`. Being last it is also destroyed first, so the game is gone
    // before its content folder is.
    TempFolder _content;
    std::shared_ptr<LinkRecorder> links = std::make_shared<LinkRecorder>();
    GameStage stage{{.ContentFolder = CopyOfTheSample(_content),
                     .Provide = [this](Context& context) { context.Provide<LinkOpener>(links); }}};
};

TEST_F(PublishedContent, APictureThatIsPublishedAnewOrDamagedInTheCacheIsFetchedAgainAndPlays) {
    OpenSeekAndFind();
    // Proves that the hourglass was there to begin with, so that its absence later means
    // something.
    Player().Expect("hourglass");

    // The authors take the hourglass out of the picture.
    Publish(kPicture, PictureWith([](std::string& xml) {
                const std::size_t line = xml.find("  <Image name=\"hourglass\"");
                // Takes out the whole line with its newline: from 100 with the newline at 150, it
                // erases 51 characters.
                xml.erase(line, xml.find('\n', line) + 1 - line);
            }));
    StartAgainAndExpect("apple", "hourglass");
    // The cache must hold the new bundle byte for byte, not merely a picture that looks right.
    EXPECT_EQ(Files::Read(Cached(kPicture)), Files::Read(Served(kPicture)));

    // Half of the cached picture is lost to a failing disk.
    const Bytes published = Files::Read(Cached(kPicture));
    Files::Write(Cached(kPicture), published.substr(0, published.size() / 2));
    StartAgainAndExpect("apple", "The download failed");
    EXPECT_EQ(Files::Read(Cached(kPicture)), published);
    EXPECT_THAT(stage.TakeExceptions(), IsEmpty());
}

TEST_F(PublishedContent, AThingWhosePictureIsRefusedGetsAPlaceholderAndTheGamePlaysWithEveryThing) {
    const std::string thing = "apple.png";
    const auto files = PackedFiles(kPicture);
    const std::string& xml = files.at(std::string(kPicture) + ".xml");
    long images = 0;
    // Counts the image tags of the template, to know how many things the scene should hold. The
    // blank after the tag name keeps out longer names that begin the same way.
    for (std::size_t at = xml.find("<Image "); at != std::string::npos; at = xml.find("<Image ", at + 1)) ++images;
    for (const auto& [what, bytes] : RefusedPictures(files.at(thing))) {
        SCOPED_TRACE(what);
        // Built from the packed bundle each time, so a case replaces the damage of the case
        // before.
        Publish(kPicture, BundleWith(kPicture, thing, bytes));
        stage.Restart({});
        OpenSeekAndFind();
        Player().ExpectNot("The download failed");
        const SceneObject* picture = Scene::FindAll(kPicture).at(0);
        // A refused picture must not cost the thing itself: there is still one child for each
        // image tag.
        EXPECT_EQ(std::ssize(picture->Children()), images);
        // The placeholder counts as a sprite, so the thing can be seen and tapped.
        EXPECT_TRUE(picture->Find("apple")->GetComponent<Image>()->Sprite());

        // The whole game, up to its results.
        GameHiddenObject& game = *G::UI()->gameHiddenObject;
        // The search begins some time after the picture shows, and until then there may be nothing
        // wanted.
        ASSERT_TRUE(stage.App().RunUntil([&] { return game.FirstWanted(); }));
        // A tap should find the wanted thing and bring up the next. The bound of 30 ends the loop
        // if one can't be found, and the result expected below is then missing.
        for (int tap = 0; tap < 30 && game.FirstWanted(); ++tap) {
            Player().TapAt(game.FirstWanted()->Object()->WorldPosition());
            Player().Wait(0.5);
        }
        Player().Expect("100.00%");
        // Once for the file, however often the picture was drawn or asked for during the game.
        EXPECT_EQ(CountNaming(stage.TakeErrors(), Format("{}/{}", kPicture, thing)), 1);
        EXPECT_THAT(stage.TakeExceptions(), IsEmpty());
    }
}

TEST_F(PublishedContent, AnEffectWhosePictureIsRefusedGetsAPlaceholderAndTheChapterPlaysWithTheOthers) {
    const std::string effects = "uidialogues01e01c01";
    for (const auto& [what, bytes] : RefusedPictures(PackedFiles(effects).at("fx_drone.png"))) {
        SCOPED_TRACE(what);
        Publish(effects, BundleWith(effects, "fx_drone.png", bytes));
        stage.Restart({});
        Reader reader(stage.App());
        Playtest player = Player();
        // The first case meets a new player. Later ones keep the progress and find the button on
        // the home screen.
        if (!player.Shows("buttonContinueStory")) reader.OpenStory(0);
        reader.Tap("buttonContinueStory");
        reader.ReadUntil([&] { return player.Shows("boom"); });
        // Reading on to a second effect shows that the refused picture didn't end the chapter's
        // effects.
        reader.ReadUntil([&] { return player.Shows("moth"); });
        EXPECT_TRUE(Scene::FindAll("moth").at(0)->GetComponent<Image>()->Sprite());
        const auto errors = stage.TakeErrors();
        EXPECT_EQ(CountNaming(errors, effects + "/fx_drone.png"), 1);
        // The refusal must stay with the one picture and not make the game reject the whole set of
        // effects.
        EXPECT_EQ(CountNaming(errors, "dialogue script prefab"), 0);
        EXPECT_THAT(stage.TakeExceptions(), IsEmpty());
    }
}

TEST_F(PublishedContent, ASoundThatATemplateBindsAndTheGameRefusesIsNoneAndTheRestOfTheTemplateHolds) {
    const Bytes sound = AssetBundle::Open(Files::InstallFolder() / "content/Android/amb_fog")
                            ->ReadFile("amb_fog", ".ogg")
                            .value()
                            .Content;
    // A copy, because the codebook is broken in place and the good sound serves as a case too.
    Bytes damaged = sound;
    ogg_files::BreakFirstCodebook(damaged);
    // The good sound is the control: it proves that the added tag does bind a clip, so that a
    // missing clip in the other cases is due to the bytes. "OggS" is just the mark that opens an
    // Ogg page, with nothing behind it.
    const std::pair<std::string, Bytes> cases[] = {{"sound", sound}, {"not a sound", "OggS"}, {"damaged", damaged}};
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        auto files = PackedFiles(kPicture);
        // Adds the source as the last child of the container. Its clip "hum" is the hum.ogg that
        // is put into the bundle below.
        files[std::string(kPicture) + ".xml"] =
            Strings::Replace(files.at(std::string(kPicture) + ".xml"), "</HiddenObjectContainer>",
                             "  <AudioSource name=\"B-hum\" clip=\"hum\"/>\n</HiddenObjectContainer>");
        files["hum.ogg"] = bytes;
        Publish(kPicture, pack::Zip(files));
        stage.Restart({});
        OpenSeekAndFind();
        Player().ExpectNot("The download failed");
        const SceneObject* hum = Scene::FindAll(kPicture).at(0)->Find("B-hum");
        ASSERT_TRUE(hum);
        const bool isSound = what == "sound";
        // A refused sound leaves the component in place without a clip.
        EXPECT_EQ(hum->GetComponent<AudioSource>()->Clip() != nullptr, isSound);
        EXPECT_EQ(CountNaming(stage.TakeErrors(), Format("{}/hum.ogg", kPicture)), isSound ? 0 : 1);
        EXPECT_THAT(stage.TakeExceptions(), IsEmpty());
    }
}

TEST_F(PublishedContent, APictureThatTheServerCantGiveAnyMorePlaysFromTheCache) {
    OpenSeekAndFind();
    const Bytes cached = Files::Read(Cached(kPicture));

    // The manifest lists a new picture that the server then fails to offer.
    Publish(kPicture, PictureWith([](std::string& xml) { xml += "\n"; }));
    // After Publish, which writes the file. The manifest now promises a bundle that isn't there.
    std::filesystem::remove(Served(kPicture));
    StartAgainAndExpect("hourglass", "The download failed");
    // The failed download must not have touched the copy that the game falls back on.
    EXPECT_EQ(Files::Read(Cached(kPicture)), cached);
    EXPECT_THAT(stage.TakeExceptions(), IsEmpty());
}

TEST_F(PublishedContent, ATemplateNameThatLeadsOutOfTheDataFolderWritesNothingThere) {
    // A picture whose name climbs out of the game's folders, with a cover that asks for its authoring list.
    const TempFolder outside;
    std::string name;
    // Forty steps up are more than the depth of any usual folder, and at the root a further step
    // stays there. The target's path without its leading slash then leads down again to `outside`.
    for (int up = 0; up < 40; ++up) name += "../";
    name += (outside / "ESCAPED").relative_path().string();
    Publish(kPicture, PictureWith([&](std::string& xml) {
                const std::string root = Format("name=\"{}\"", kPicture);
                // Replaces the first name that equals the picture's own, which has to be in the
                // template or the replace throws.
                xml.replace(xml.find(root), root.size(), Format("name=\"{}\"", name));
                const std::size_t end = xml.find("</HiddenObjectContainer>");
                xml.insert(
                    end,
                    "  <Button name=\"B-cover\" size=\"1920 1080\" transition=\"none\" onClick=\"checkChild\"/>\n");
            }));
    OpenSeekAndFind();
    // The cover spans the canvas and comes last, so it takes the tap and runs its action.
    Player().Tap("B-cover");
    Player().Wait(1);

    EXPECT_FALSE(std::filesystem::exists(outside / "ESCAPED.txt"));
    // Shows that the game did try to write under this name. Without it, the missing file could
    // also mean that the button did nothing.
    EXPECT_THAT(stage.TakeErrors(), testing::Contains(testing::HasSubstr(name + ".txt")));
    EXPECT_THAT(stage.TakeExceptions(), IsEmpty());
}

TEST_F(PublishedContent, AParticleBurstOfAnyCountInAPictureDrawsNoMoreThanAScreenCanShow) {
    // The second count is close to the largest int, so it would also show up arithmetic that
    // overflows.
    for (const char* count : {"100000", "2000000000"}) {
        Publish(kPicture, PictureWith([&](std::string& xml) {
                    xml.insert(xml.find("</HiddenObjectContainer>"),
                               Format("  <ParticleBurst name=\"B-sparks\" count=\"{}\" loop=\"true\"/>\n", count));
                }));
        stage.Restart({});
        OpenSeekAndFind();
        Player().Expect("hourglass");
        Player().Wait(1);

        const auto* burst = Scene::FindAll("B-sparks").at(0)->GetComponent<ParticleBurst>();
        Painter painter(Scene::kCanvasSize);
        // Places the painter as the burst is placed in the scene, so that the draw below runs
        // under the same transform, tint and clip.
        for (const Placement& placement : Placement::All()) {
            if (placement.Graphic == burst) painter.Place(placement.ToWorld, placement.Tint, placement.Clip);
        }
        burst->Draw(painter);
        const std::size_t drawn = painter.Quads().size();
        // Something must be drawn, or the upper bound would hold for a burst that is simply
        // missing.
        EXPECT_GT(drawn, 0u) << count;
        EXPECT_LE(drawn, std::size_t{ParticleBurst::kMostParticles}) << count;
        // The whole screen, as the window draws it.
        EXPECT_TRUE(Screen::Capture()) << count;
    }
    EXPECT_THAT(stage.TakeExceptions(), IsEmpty());
}

TEST_F(PublishedContent, AHubThatCountsMoreBranchesThanItOffersLetsThePlayerOnOnceEachIsTaken) {
    const std::string script = "s01e01c02_doors";
    std::string json = AssetBundle::Open(Served(script))->Load<TextAsset>(script)->Text();
    // The hub of three doors counts as many branches as an int holds.
    const std::string count = R"("ac_meth_1":"UI_DialogueCheckPointStart","ac_paramType_1":"int","ac_pInt_1":)";
    // The comma makes sure that the count is exactly 3 and not a longer number that begins with
    // it.
    const std::size_t at = json.find(count + "3,");
    ASSERT_NE(at, std::string::npos);
    // Swaps the single digit 3 for the largest int and leaves the comma, so the JSON stays valid.
    json.replace(at + count.size(), 1, "2147483647");
    Publish(script, pack::Zip({{script + ".json", json}}));
    stage.Restart({});

    Reader(stage.App()).OpenStory(0);
    // The changed script belongs to the second chapter, so the first is finished without being
    // read.
    stage.Evaluate("Chapter.FinishChapter(1)");
    Playtest player = Player();
    player.Tap("Collect");
    player.Tap("Onward!");
    player.Tap("buttonContinueStory");
    player.Tap("loadingDialogue/buttonPlay");
    for (const char* door : {"Sefa at the inn", "Kelvoth at the harbour", "Orlen at the archive"}) {
        player.TapUntil("buttonNextDialogueNode", door);
        player.Tap(door);
        // A door that was taken must not be offered again, although the hub still counts on more.
        player.ExpectNot(door);
    }
    // After the third door the story has to go on, with 2147483644 counted branches never offered.
    player.TapUntil("buttonNextDialogueNode", "One is grieving");
    EXPECT_THAT(stage.TakeExceptions(), IsEmpty());
}

TEST_F(PublishedContent, ALinkOpensOnlyOnTheTapOfTheControlThatCarriesIt) {
    PublishDatabase([](GameDB& db) {
        // The links are written with # where the opened address has a dot, as the expected address
        // below shows.
        db.Trophies.Find(2)->Expression = "UI.OpenURL(https://narvelle#example/trophy)";
        db.News.Find(1)->Action = "News_1_Action$UI.OpenURL(https://narvelle#example/news)";
    });
    stage.Restart({});
    Playtest player = Player();
    // The trophy is polled all the while, also right after each tap.
    player.Tap("buttonPlay");
    player.Expect("Welcome to Narvelle");
    player.Tap("nextBtn");
    // Leafing through the news shows the entry with the link again, which must not open it either.
    player.Tap("prevBtn");
    player.Wait(5);
    EXPECT_THAT(links->Opened, IsEmpty());

    player.Tap("Watch the prologue");
    player.Wait(5);
    // Exactly one link: the tap opened it once, and the polled trophy still opened none.
    EXPECT_THAT(links->Opened, ElementsAre("https://narvelle.example/news"));
    EXPECT_THAT(stage.TakeExceptions(), IsEmpty());
}

TEST_F(PublishedContent, EachButtonThatCarriesALinkOpensItOnItsTap) {
    Reader(stage.App()).OpenStory(0);
    Playtest player = Player();
    player.Tap("extraButton");
    player.Tap("settingButton");
    // Made with its defaults, it supplies the addresses that the buttons are expected to open.
    const LinkSettings settings;
    const struct {
        const char* Tab;
        const char* Button;
        std::string Link;
    } kButtons[] = {{"tabTerms", "aboutBtn", settings.URLAbout},
                    {"tabTerms", "privacyBtn", settings.URLPrivacyPolicy},
                    {"tabTerms", "userAgreementBtn", settings.URLUserAgreement},
                    {"tabSupport", "mailToBtn", "mailto:" + settings.SupportAddress}};
    for (const auto& [tab, button, link] : kButtons) {
        player.Tap(tab);
        player.Tap(button);
        player.Wait(1);
        ASSERT_EQ(links->Opened.size(), 1u) << button;
        // The beginning is compared, as the opened address may carry more behind it.
        EXPECT_TRUE(links->Opened[0].starts_with(link)) << links->Opened[0];
        // Cleared so that the count of 1 in the next pass stands for that tap alone.
        links->Opened.clear();
    }

    player.Tap("closeBtn");
    player.Tap("menu/buttonInviteFriends");
    player.Expect("affiliateButton");
    // Only a version that is out of testing offers the sign-up.
    Scene::FindAll("affiliateButton").at(0)->GetComponent<Button>()->SetInteractable(true);
    player.Tap("affiliateButton");
    player.Wait(1);
    EXPECT_THAT(links->Opened, ElementsAre(settings.URLAffiliateSignUp));
}

TEST_F(PublishedContent, TrophiesThatAskForEachOthersRequirementsEvaluateOnlyUpToADepth) {
    struct Case {
        int First;
        int Count;
        int Unlocked;
    };
    // Ten thousand exhaust the stack of an evaluator without a bound, at every start.
    for (const auto [first, count, unlocked] : {Case{1001, 3, 3}, Case{2001, 10'000, 16}}) {
        SCOPED_TRACE(count);
        PublishDatabaseAndStart([&](GameDB& db) {
            // Each trophy asks for the requirement of the next, and the last asks for the level.
            // With 1001 and 3, trophy 1001 asks 1002, 1002 asks 1003, and 1003 reads the level.
            std::vector<std::string> chain;
            for (int id = first + 1; id < first + count; ++id)
                chain.push_back(Format("Trophy.GetTrophy({}).Requirement.MeetRequirement()", id));
            chain.emplace_back("Player.Level");
            // Added to the database as served, so the long chain runs next to the three trophies
            // of the first case.
            AddTrophies(db, first, chain);
        });
        stage.App().RunSeconds(1);
        // Three links stay within the bound, so all three unlock. Of the ten thousand, the 16
        // nearest the end have a chain short enough.
        EXPECT_EQ(CountUnlocked(first, count), unlocked);

        const auto reported = stage.TakeErrors();
        // One report for each trophy that went too deep: none for the short chain, and 10,000 - 16
        // = 9,984 for the long one.
        EXPECT_EQ(std::ranges::count_if(reported,
                                        [](const auto& line) { return Strings::Contains(line, "nests more than"); }),
                  count - unlocked);
        // Runs on to show that the refused trophies are neither reported again nor unlocked later.
        stage.App().RunSeconds(3);
        EXPECT_EQ(CountUnlocked(first, count), unlocked);
        EXPECT_THAT(stage.TakeErrors(), IsEmpty());
        EXPECT_THAT(stage.TakeExceptions(), IsEmpty());
    }
}

TEST_F(PublishedContent, AChainOfLevelUpsReachesEachLevelInOrderAndPaysItOnce) {
    constexpr int kLevels = 10'000;
    PublishDatabaseAndStart([](GameDB& db) {
        constexpr int kOnePoint = 100;
        db.RewardTemplates.Add({.Id = kOnePoint, .Name = "One point", .ValueType = RewardType::Exp, .Value = 1});
        // The packed levels go first, so that the ids from 2 on are free and no other trigger or
        // reward interferes.
        db.PlayerLevels = {};
        for (int level = 2; level <= kLevels + 1; ++level)
            db.PlayerLevels.Add({.Id = level, .Trigger = "Player.Exp >= 1", .RewardTemplateId = kOnePoint});
        // The single point of this trophy starts the chain. From then on each level's reward meets
        // the trigger of the next.
        AddTrophies(db, 1001, {"Player.Level"}, 1);
    });
    std::vector<int> reached;
    G::Player()->OnLevelUp.Subscribe(&stage, [&](int level, const RewardList&, bool) { reached.push_back(level); });
    stage.App().RunSeconds(2);

    EXPECT_EQ(G::Player()->Level(), kLevels + 1);
    // One point from the trophy and one from each of the 10,000 levels make 10,001. A level that
    // was paid twice or left out would change the sum.
    EXPECT_EQ(G::Player()->TotalExp(), kLevels + 1);
    EXPECT_EQ(G::Player()->Exp(), 1);
    // The whole chain is announced in one call that names the last level, not in ten thousand.
    EXPECT_THAT(reached, testing::ElementsAre(kLevels + 1));
    EXPECT_THAT(stage.TakeExceptions(), IsEmpty());
}

TEST_F(PublishedContent, AFaultyExpressionIsReportedOnceInALineOfReadableLength) {
    // About 200 KB each, of a letter that takes two bytes.
    std::string letters;
    for (int i = 0; i < 100'000; ++i) letters += "é";
    PublishDatabaseAndStart([&](GameDB& db) {
        // A misspelt member, the same with a very long name, and a good-looking call with a very
        // long argument.
        AddTrophies(db, 1001, {"Player.Levle", "Player.Levle" + letters, "Player.GetLevel(" + letters + ")"});
    });
    // Long enough for the trophies to be evaluated many times, so that a report per evaluation
    // would be counted below.
    stage.App().RunSeconds(30);

    const auto reported = stage.TakeErrors();
    const auto count = [&](std::string_view text) {
        return std::ranges::count_if(reported, [&](const auto& line) { return Strings::Contains(line, text); });
    };
    // The closing bracket and quote tell the short name from the long one, which goes on with é.
    EXPECT_EQ(count("'Levle()'"), 1);
    EXPECT_EQ(count("'Levleéé"), 1);
    EXPECT_EQ(count("GetLevel(éé"), 1);
    for (const std::string& line : reported) {
        // Strings::Length is compared, not the size in bytes, since the letter in these lines
        // takes two bytes. If it fails, the message shortens the line as well.
        ASSERT_LT(Strings::Length(line), 400u) << Strings::Shorten(line, 400);
        // A cut through the middle of a character would read as a broken byte.
        for (std::string_view rest = line; !rest.empty();) ASSERT_NE(Strings::PopCodePoint(rest), U'\uFFFD');
    }
    EXPECT_THAT(stage.TakeExceptions(), IsEmpty());
}

}  // namespace
}  // namespace narvelle
