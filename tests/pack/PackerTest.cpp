/*
 * Packs small source trees in a temporary folder and checks what is published: bundles, database,
 * manifests, warnings and refusals. PackerTest writes a minimal set of sources that packs without
 * warnings, and each test changes a file or two, runs the pack and reads the output back, often by
 * following Bootup.json to the manifest and on to the listed files. PackingOver adds an older
 * publication and checks that a pack which is killed, starved of disk space or refused leaves a
 * whole publication behind. The BeforeEachStep hook is how tests count the steps of a pack or stop
 * it at one of them.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <csignal>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <functional>
#include <set>

#include "pack/Packer.h"
#include "pack/SourceError.h"
#include "pack/database/SourceDate.h"
#include "platform/base/FileLock.h"
#include "platform/base/JsonValue.h"
#include "platform/base/Strings.h"
#include "platform/base/TempFolder.h"
#include "platform/bundles/AssetBundle.h"
#include "support/PrivateMounts.h"

namespace narvelle::pack {
namespace {

using testing::ElementsAre;
using testing::Eq;
using testing::HasSubstr;
using testing::Key;
using testing::ThrowsMessage;

// The hex escape ends at 'P', which is no hex digit, so this compares the first four bytes of a
// PNG file and nothing after them.
auto IsPng() { return testing::StartsWith("\x89PNG"); }

std::string Svg(std::string_view body) {
    return Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">{}</svg>)", body);
}

// A missing key makes value() throw, so the test fails there rather than comparing an empty text.
std::string TextAt(JsonValue object, std::string_view key) { return object.Find(key).value().AsString(); }

/// Every file under the folder, by its path there.
std::map<std::string, Bytes> Contents(const Path& folder) {
    // Only regular files are recorded, so an empty or leftover folder doesn't show up here; Names
    // is what reveals those.
    std::map<std::string, Bytes> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = Files::Read(entry);
    }
    return files;
}

/// The smallest content that has a script: one announced story with one chapter and one speaker.
class PackerTest : public testing::Test {
protected:
    // The rows refer to each other by Id, from sub-chapter 4 to chapter 1, episode 1 and story 1,
    // and DialogueFile "One" leads to scripts/one.script. Tests depend on these values:
    // Inventories has only row 9, for instance, so a reference to item 8 must be refused.
    PackerTest() {
        Write("database/Stories.json", R"([{"Id": 1, "Name": "Story", "StartTime": "today+3 18:00"}])");
        Write("database/Episodes.json", R"([{"Id": 1, "StoryId": 1, "Name": "Night-1", "EpisodeType": "Bonus"}])");
        Write("database/Chapters.json", R"([{"Id": 1, "EpisodeId": 1, "ImageName": "Ann_Neutral"}])");
        Write("database/SubChapters.json", R"([{"Id": 4, "ChapterId": 1, "DialogueFile": "One"}])");
        Write("database/Characters.json", R"([{"Id": 1, "FirstName": "Ann"}])");
        Write("database/CharacterCircles.json", R"([{"Id": 3, "Color": "ring"}])");
        Write("database/Inventories.json", R"([{"Id": 9, "ImageName": "cup"}])");
        Write("database/Languages.json", R"([{"Code": "EN", "ResourceName": "en.json"}])");
        // Holds three special cases: a comment line, a value that itself contains " = ", and a
        // carriage return before the line break. The line is split at its first " = ", and the
        // backslash and n become a line break, so the key "Story" gets "A = B", a new line and
        // "C".
        Write("languages/EN/rows.txt", "# Rows\nStory = A = B\\nC\r\nNight-1 = Night-1\n");
        Write("scripts/rings.txt", "Ann = ring");
        Write("scripts/one.script", "Ann: Hello.");
        // A name that begins with an underscore gets no bundle of its own. Ann_Neutral.svg draws
        // the box from it, so changing this file changes that picture.
        Write("pictures/_parts.svg", Svg(R"(<rect id="box" width="4" height="4" fill="red"/>)"));
        Write("pictures/Ann_Neutral.svg", Svg(R"(<use href="_parts.svg#box"/>)"));
        Write("bundles/circles_color/ring.svg", Svg(""));
        Write("atlases/atlas_inventoryitem/cup.svg", Svg(""));
    }

    void Write(const Path& file, std::string_view text) { Files::Write(_options.Sources / file, text); }
    // An empty name gives the served folder itself, which is how the tests below take its whole
    // contents.
    Path Out(const Path& name) const { return _options.Output / "Android" / name; }
    Bytes Entry(const Path& bundle, std::string_view name, std::string_view extension) const {
        // Throws when the bundle has no such asset, so a wrong name or extension fails the test.
        return AssetBundle::Open(Out(bundle))->ReadFile(name, extension).value().Content;
    }
    PackReport Run() { return Pack(_options); }

    void ExpectRefusal(std::string_view message) {
        // Any part of the message will do, but the exception must be a SourceError; a FileError,
        // as for a lock or an unreadable file, doesn't count as a refusal.
        EXPECT_THAT([&] { Run(); }, ThrowsMessage<SourceError>(HasSubstr(message)));
    }

    /// Every file of the output folder, by its path in it.
    std::map<std::string, Bytes> OutputFiles() const { return Contents(_options.Output); }

    /// Every file that the manifests list, by name, each of which is there and has its listed CRC.
    std::map<std::string, Bytes> FollowTheManifests() const {
        const auto follow = [&](JsonValue entry) {
            // A listed file that is missing is read as empty, so the CRC check reports it under
            // its URL and the walk goes on to the other entries.
            const Bytes bytes = Files::TryRead(_options.Output / TextAt(entry, "URL")).value_or("");
            EXPECT_EQ(TextAt(entry, "URL"), "Android/" + TextAt(entry, "FileName"));
            // The listed CRC has eight lower-case hex digits with leading zeros: 0x1f would be
            // "0000001f".
            EXPECT_EQ(TextAt(entry, "CRC32"), fmt::format("{:08x}", Crc32(bytes))) << TextAt(entry, "URL");
            return bytes;
        };
        // Bootup.json names the manifest, and the manifest names the files. Neither of the two is
        // in the returned map, which matters where its size is compared with the folder's.
        const JsonDocument boot(Files::Read(Out("Bootup.json")));
        const JsonDocument manifest(follow(boot.Root().Find("ProjectResource").value()));
        const JsonValue entries = manifest.Root().Find("ResourceFiles").value();
        std::map<std::string, Bytes> files;
        for (std::size_t i = 0; i < entries.ElementCount(); ++i) {
            files[TextAt(entries.Element(i), "FileName")] = follow(entries.Element(i));
        }
        return files;
    }

    /// Expects the message whole, after the path of the sources, and the output of an earlier pack untouched.
    void ExpectRefusalLeavingOutput(std::string_view message) {
        const std::map<std::string, Bytes> before = OutputFiles();
        EXPECT_THAT([&] { Run(); }, ThrowsMessage<SourceError>(Eq(Format("{}/{}", _options.Sources, message))));
        EXPECT_TRUE(OutputFiles() == before) << "the output changed";
    }

    JsonDocument Compile(std::string_view script) {
        // Replaces the fixture's script and packs everything, so GameDB.json also matches the new
        // script afterwards.
        Write("scripts/one.script", script);
        Run();
        return JsonDocument(Entry("one", "one", ".json"));
    }

    // Has to be declared before _options, whose paths are built from it while the members are
    // initialized.
    TempFolder _folder;
    PackOptions _options{.Sources = _folder / "sources",
                         .Output = _folder / "out",
                         .Resources = _folder / "resources",
                         .PictureCache = _folder / "cache",
                         .Today = DateTime(2030, 12, 30)};
};

TEST_F(PackerTest, TheManifestsLeadToEveryFileAndGiveItsCrc) {
    EXPECT_THAT(Run().Warnings, ElementsAre());
    std::map<std::string, Bytes> files = FollowTheManifests();

    // Bundle names are in lower case, as "ann_neutral" shows for Ann_Neutral.svg, and _parts.svg
    // isn't among them.
    EXPECT_THAT(files, ElementsAre(Key("GameDB.json"), Key("ann_neutral"), Key("atlas_inventoryitem"),
                                   Key("circles_color"), Key("en.json"), Key("one")));
    // Today is set to 30 December 2030, so "today+3 18:00" becomes 2 January 2031, across the end
    // of the year.
    EXPECT_THAT(files["GameDB.json"], HasSubstr(R"("StartTime":"20310102 18:00:00")"));
    EXPECT_THAT(files["GameDB.json"], HasSubstr(R"("EpisodeType":1)"));
    EXPECT_THAT(files["en.json"], HasSubstr(R"({"Key":"Story","Value":"A = B\nC"})"));
    EXPECT_THAT(Entry("atlas_inventoryitem", "atlas_inventoryitem/cup", ".png"), IsPng());
    EXPECT_THAT(Entry("ann_neutral", "ann_neutral", ".png"), IsPng());
}

TEST_F(PackerTest, TheSameSourcesGiveTheSameBytesAndOnlyChangesAreRedone) {
    Run();
    const Bytes boot = Files::Read(Out("Bootup.json"));
    int steps = 0;
    // Counts the steps of the second pack, which must take none when no source has changed.
    _options.BeforeEachStep = [&] { ++steps; };
    const PackReport again = Run();
    EXPECT_EQ(again.ChangedFiles, 0);
    EXPECT_EQ(again.DrawnPictures, 0);
    EXPECT_EQ(steps, 0) << "nothing is made anew, nor put in place";
    _options.BeforeEachStep = nullptr;

    // With a new output folder and an empty cache nothing can be reused, so the pack makes
    // everything again. Comparing Bootup.json is enough: it holds the CRC of the manifest, which
    // in turn holds the CRC of each file.
    _options.Output = _folder / "elsewhere";
    _options.PictureCache = _folder / "other cache";
    Run();
    EXPECT_EQ(Files::Read(Out("Bootup.json")), boot);

    // Only the shared part changes, not Ann_Neutral.svg itself, so the pack has to notice the
    // change through the link.
    Write("pictures/_parts.svg", Svg(R"(<rect id="box" width="4" height="4" fill="blue"/>)"));
    const PackReport changed = Run();
    EXPECT_EQ(changed.DrawnPictures, 1);
    EXPECT_EQ(changed.ChangedFiles, 3) << "the picture and the two manifests";
}

TEST_F(PackerTest, ABundleGoesWithItsSourceButOtherFilesStay) {
    Write("sounds/rain.ogg", "drip");
    Run();
    EXPECT_EQ(Entry("rain", "rain", ".ogg"), "drip");

    // The pack didn't make this file, so it must stay, while the bundle whose source is gone must
    // go.
    Files::Write(Out("index.html"), "mine");
    std::filesystem::remove(_options.Sources / "sounds/rain.ogg");
    Run();
    EXPECT_FALSE(Files::Exists(Out("rain")));
    EXPECT_TRUE(Files::Exists(Out("index.html")));
}

std::vector<std::string> Names(const Path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    // The order of a directory iterator is unspecified, and the callers compare with ElementsAre,
    // which is strict about order.
    std::ranges::sort(names);
    return names;
}

/// The files that one has and the other lacks or holds with other bytes.
std::string Differing(const std::map<std::string, Bytes>& one, const std::map<std::string, Bytes>& other) {
    std::set<std::string> names;
    // This pass finds files that are missing from the other map or differ there; the second finds
    // those that only the other has. The set sorts the names for the message.
    for (const auto& [file, bytes] : one) {
        if (!other.contains(file) || other.at(file) != bytes) names.insert(file);
    }
    for (const auto& [file, bytes] : other) {
        if (!one.contains(file)) names.insert(file);
    }
    return testing::PrintToString(names);
}

/// Leaves that many bytes of the disk free, and the rest to the file "filler" in the folder.
void FillAllBut(const Path& folder, std::size_t spared) {
    // Call this only for a small disk of its own, since it writes until no space is left. It then
    // shortens the file to free the spared bytes: if 250 pages went in, size is 1024000, and
    // sparing 8192 cuts the file to 1015808, which frees two pages.
    const Path filler = folder / "filler";
    const Bytes page(4096, 'x');
    std::ofstream stream(filler, std::ios::binary);
    // Counts only pages that were also flushed. Without the flush, the stream could accept bytes
    // into its buffer that the disk later refuses, and the size would come out too large.
    std::size_t size = 0;
    while (stream.write(page.data(), page.size()) && stream.flush()) size += page.size();
    stream.close();
    // The comparison keeps the unsigned subtraction from wrapping when less was written than
    // should be spared.
    std::filesystem::resize_file(filler, size > spared ? size - spared : 0);
}

TEST_F(PackerTest, AServedFolderThatIsALinkStaysOneAndWhatItLeadsToIsPublishedAnew) {
    const Path served = _options.Output / "Android";
    const Path target = _folder / "web/android";
    // The target must exist before the first pack, which then finds a link where the served folder
    // would be.
    std::filesystem::create_directories(target);
    std::filesystem::create_directories(_options.Output);
    std::filesystem::create_directory_symlink(target, served);
    Run();
    Write("pictures/_parts.svg", Svg(R"(<rect id="box" width="4" height="4" fill="blue"/>)"));
    EXPECT_EQ(Run().ChangedFiles, 3);

    EXPECT_TRUE(std::filesystem::is_symlink(served));
    // Reads the same bundle through the link and at its target, so a pack that replaced the link
    // with a folder of its own would be noticed.
    EXPECT_EQ(FollowTheManifests().at("ann_neutral"), Files::Read(target / "ann_neutral"));
    // Shows that no working folder is left beside the link's target either.
    EXPECT_THAT(Names(_folder / "web"), ElementsAre("android"));
}

/// An author packs changed sources into the folder that players download from, over the older publication there.
class PackingOver : public PackerTest {
protected:
    // Ends with the sources changed and the new publication made. Tests then choose another output
    // folder, put the older publication there and pack the same change again, so that _old and
    // _new are the only two results allowed and _steps tells how many steps such a pack takes.
    void SetUp() override {
        Write("sounds/rain.ogg", "drip");
        Run();
        // Written before _old is taken, so this file belongs to both publications and must survive
        // each way of packing.
        Files::Write(Out("index.html"), "mine");
        _old = Contents(Out(""));
        // Kept outside the output folder, because the next pack overwrites the older publication
        // there.
        std::filesystem::copy(_options.Output, _folder / "old", std::filesystem::copy_options::recursive);

        // A picture drawn anew, a sound gone and another added, and a row changed.
        Write("pictures/_parts.svg", Svg(R"(<rect id="box" width="4" height="4" fill="blue"/>)"));
        std::filesystem::remove(_options.Sources / "sounds/rain.ogg");
        Write("sounds/wind.ogg", "whoosh");
        Write("database/Characters.json", R"([{"Id": 1, "FirstName": "Ann", "LastName": "Vey"}])");
        _options.BeforeEachStep = [this] { ++_steps; };
        Run();
        _options.BeforeEachStep = nullptr;
        _new = Contents(Out(""));
        // If both were equal, the comparisons below could not tell a finished pack from an
        // untouched folder.
        ASSERT_NE(_new, _old);
    }

    /// Puts the older publication into the output folder, which is empty.
    void PutTheOldBack() const {
        for (const auto& [file, bytes] : Contents(_folder / "old")) Files::Write(_options.Output / file, bytes);
    }

    /// In a child process, which is killed at that step of the pack, if any, and whose file system may be one that
    /// can't swap two folders.
    void PackAndGetKilledAtStep(int step, bool canSwapFolders = true) {
        // The filter can't be removed from a process once it is set, so this runs only in the
        // child that EXPECT_EXIT starts. The child's changes to _options don't reach the test
        // either.
        if (!canSwapFolders) RefuseToSwapFolders();
        // The count is kept inside the stored lambda from call to call and begins at 1, so step 0
        // never matches and the pack runs to its end.
        _options.BeforeEachStep = [step, count = 0]() mutable {
            // SIGKILL can't be caught, so no destructor or cleanup of the pack gets to run, as in
            // a power cut or a forced stop.
            if (++count == step) std::raise(SIGKILL);
        };
        Run();
        // The child must exit here, since a death test fails when its statement returns.
        std::exit(EXIT_SUCCESS);
    }

    /// Has the kernel refuse to swap two folders, as on a file system that can't.
    static void RefuseToSwapFolders() {
        // Jumps count from the next instruction. A call other than renameat2 skips three and
        // reaches ALLOW. For renameat2 the filter loads the fifth argument, the flags; without
        // RENAME_EXCHANGE it skips one, again to ALLOW, and with it falls through to EINVAL, the
        // error of a file system that doesn't support the flag. Plain renames therefore still
        // work.
        sock_filter filter[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat2, 0, 3),
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[4])),
            BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, RENAME_EXCHANGE, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EINVAL),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        };
        const sock_fprog program{.len = std::size(filter), .filter = filter};
        // The first call has to come first: without it, the kernel lets only a privileged process
        // install a filter. If either fails, abort ends the child with SIGABRT, which neither
        // expected outcome matches, so the test can't pass without the filter.
        if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
            std::abort();
        }
    }

    /// Whole as the manifests have it, and either the older publication or the new one.
    void ExpectTheOldOrTheNew(bool onlyTheOld) const {
        // Checks the publication in two ways: the CRCs that the manifests list, as a player's game
        // would meet them, and a comparison of each byte with the two allowed results. A mix of
        // old and new files fails the second even if its manifests agree.
        const auto listed = FollowTheManifests();
        const auto files = Contents(Out(""));
        EXPECT_TRUE(files == _old || (files == _new && !onlyTheOld))
            << "unlike the old in " << Differing(files, _old) << ", unlike the new in " << Differing(files, _new);
        EXPECT_EQ(files.at("index.html"), "mine");
        EXPECT_EQ(listed.size() + 3, files.size()) << "the manifests and index.html besides";
    }

    std::map<std::string, Bytes> _old;
    std::map<std::string, Bytes> _new;
    int _steps = 0;
};

// Each case gets an empty disk of its own with the older publication on it. Fail spoils one pack,
// the output is checked, Mend removes the cause, and one more pack must then produce the new
// publication with nothing left beside it.
TEST_F(PackingOver, AKilledFullOrRefusedPackLeavesTheOldPublicationOrTheNewWholeAndTheNextPackMendsIt) {
    struct Case {
        std::string Name;
        std::function<void(const Path& disk)> Fail;
        std::function<void(const Path& disk)> Mend = [](const Path&) {};
        // Only a kill may leave the new publication, since it can strike after the folders have
        // changed places. The other failures end in an exception and must leave the old one.
        bool LeavesOnlyTheOld = true;
    };
    std::vector<Case> cases;
    // SetUp counted the steps of this same change, so the loop covers a kill at each of them.
    for (int step = 1; step <= _steps; ++step) {
        cases.push_back({.Name = Format("killed at step {} of {}", step, _steps),
                         .Fail =
                             [this, step](const Path&) {
                                 // step is captured by value because these lambdas run only after
                                 // the loop that made them has ended.
                                 EXPECT_EXIT(PackAndGetKilledAtStep(step), testing::KilledBySignal(SIGKILL), "");
                             },
                         .LeavesOnlyTheOld = false});
    }
    // Different amounts of free space let the pack get further before it fails.
    for (const std::size_t spared : {0, 4096, 8192}) {
        cases.push_back({.Name = Format("a full disk with {} bytes to spare", spared),
                         .Fail =
                             [this, spared](const Path& disk) {
                                 FillAllBut(disk, spared);
                                 EXPECT_THAT([&] { Run(); }, ThrowsMessage<std::exception>(HasSubstr("No space left")));
                             },
                         .Mend = [](const Path& disk) { std::filesystem::remove(disk / "filler"); }});
    }
    cases.push_back({.Name = "another pack under way", .Fail = [&](const Path&) {
                         // The lock is held until the lambda returns, so the pack inside it is
                         // refused and the mending pack afterwards can take the lock itself.
                         const FileLock other(_options.Output);
                         EXPECT_THAT([&] { Run(); }, ThrowsMessage<FileError>(HasSubstr("another pack")));
                     }});
    const std::string languages = R"([{"Code": "EN", "ResourceName": "en.json"}])";
    cases.push_back({.Name = "a refusal",
                     .Fail =
                         [&](const Path&) {
                             // Gives the language file the name of the database file, which the
                             // pack must refuse, naming the clash.
                             Write("database/Languages.json", R"([{"Code": "EN", "ResourceName": "GameDB.json"}])");
                             ExpectRefusal("GameDB.json");
                         },
                     .Mend = [&](const Path&) { Write("database/Languages.json", languages); }});
    cases.push_back({.Name = "a source that can't be read once the writing has begun",
                     .Fail =
                         [&](const Path&) {
                             // The source is still there when the pack begins and vanishes at its
                             // first step. Later calls find nothing to remove, which
                             // std::filesystem::remove doesn't treat as an error.
                             _options.BeforeEachStep = [&] {
                                 std::filesystem::remove(_options.Sources / "sounds/wind.ogg");
                             };
                             EXPECT_THAT([&] { Run(); }, ThrowsMessage<FileError>(HasSubstr("wind.ogg")));
                             // Without this, the mending pack would delete the sound again after
                             // Mend had restored it.
                             _options.BeforeEachStep = nullptr;
                         },
                     .Mend = [&](const Path&) { Write("sounds/wind.ogg", "whoosh"); }});

    const Path mountPoint = _folder / "disk";
    std::filesystem::create_directories(mountPoint);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        // Mounted anew for each case and given up at the end of the loop's body, so no case sees
        // another's remains. One megabyte bounds what FillAllBut has to write.
        const PrivateMounts disk(Format("mount -t tmpfs -o size=1m tmpfs '{}'", mountPoint));
        // This path, not mountPoint, is how the test reaches the mounted disk.
        const Path root = disk.SeenFromHere(mountPoint);
        // Only the output goes to the small disk. The sources and the picture cache stay where
        // they are, so a full disk affects nothing but the publication.
        _options.Output = root / "out";
        PutTheOldBack();

        each.Fail(root);
        ExpectTheOldOrTheNew(each.LeavesOnlyTheOld);
        // A killed pack can't tidy up after itself, so its working folder is tolerated here and
        // must be gone only after the next pack.
        if (each.LeavesOnlyTheOld) {
            EXPECT_THAT(Names(_options.Output), ElementsAre("Android")) << "a failure leaves no folder behind";
        }

        each.Mend(root);
        Run();
        const auto mended = Contents(Out(""));
        EXPECT_TRUE(mended == _new) << "unlike the new in " << Differing(mended, _new);
        EXPECT_THAT(Names(_options.Output), ElementsAre("Android")) << "what the failed pack left is cleared";
    }
}

TEST_F(PackingOver, TheNewPublicationSharesEachFileThatDidNotChangeWithTheOld) {
    // A fresh folder, since the fixture's own output already holds the new publication.
    _options.Output = _folder / "again";
    PutTheOldBack();
    // Just before the new publication takes the old one's place.
    EXPECT_EXIT(PackAndGetKilledAtStep(_steps - 1), testing::KilledBySignal(SIGKILL), "");
    // The folder in which the new publication is put together. It must be complete at this point,
    // index.html included, because _new has that file too.
    const Path next = _options.Output / ".Android.next";
    EXPECT_TRUE(Contents(next) == _new) << "unlike the new in " << Differing(Contents(next), _new);
    for (const auto& [file, bytes] : _new) {
        const bool isUnchanged = _old.contains(file) && _old.at(file) == bytes;
        // equivalent() is true only for two names of one file on the disk, so an unchanged file
        // must be a hard link to the old one, not a copy. A changed file must not be shared, or
        // writing it would alter the publication still being served.
        EXPECT_EQ(std::filesystem::equivalent(next / file, Out(file)), isUnchanged) << file;
    }
}

TEST_F(PackingOver, WhereFoldersCantBeSwappedTheOldPublicationIsMovedAsideAndTheNewOneInAndAKillBetweenIsMended) {
    int gaps = 0;
    // One step more: between the two moves.
    for (int step = 0; step <= _steps + 1; ++step) {
        SCOPED_TRACE(step ? Format("killed at step {}", step) : "not killed");
        // Each step gets its own output folder, so that what one kill leaves behind can't affect
        // the next.
        _options.Output = _folder / Format("out{}", step);
        PutTheOldBack();
        if (step) {
            // Only the child is kept from swapping; the pack that mends the folder further down
            // runs in this process, without the filter.
            EXPECT_EXIT(PackAndGetKilledAtStep(step, false), testing::KilledBySignal(SIGKILL), "");
        } else {
            EXPECT_EXIT(PackAndGetKilledAtStep(step, false), testing::ExitedWithCode(0), "");
            EXPECT_THAT(Names(_options.Output), ElementsAre("Android"));
        }
        // Between the two moves the served folder doesn't exist under its name. In that state
        // there is nothing to check but the recovery, so it is only counted.
        if (std::filesystem::exists(Out(""))) {
            ExpectTheOldOrTheNew(false);
        } else {
            ++gaps;
        }

        Run();
        const auto mended = Contents(Out(""));
        EXPECT_TRUE(mended == _new) << "unlike the new in " << Differing(mended, _new);
        EXPECT_THAT(Names(_options.Output), ElementsAre("Android"));
    }
    // Exactly one kill may find the folder missing: more would mean a longer gap, and none would
    // mean that the loop never reached it.
    EXPECT_EQ(gaps, 1);
}

TEST_F(PackerTest, EachStyleSheetColoursItsOwnSkin) {
    const std::string box = Svg(R"(<rect class="a" width="4" height="4"/>)");
    // The rectangle has a class but no fill of its own, so its colour can come only from the style
    // sheet.
    Files::Write(_options.Resources / "Skin/atlas_ui_layout/button.svg", box);
    Files::Write(_options.Resources / "Skin/frame_big/frame.svg", box);
    Write("skins/1.css", ".a { fill: red; }");
    Write("skins/7.css", ".a { fill: blue; }");
    Run();
    // The number of the style sheet is added to the bundle's name and to the asset's. Assets of an
    // atlas folder also carry the bundle's name, "atlas_ui_layout-1/button-1", while those of
    // frame_big don't, as "frame-7" shows.
    EXPECT_NE(Entry("atlas_ui_layout-1", "atlas_ui_layout-1/button-1", ".png"),
              Entry("atlas_ui_layout-7", "atlas_ui_layout-7/button-7", ".png"));
    EXPECT_THAT(Entry("frame_big-7", "frame-7", ".png"), IsPng());
}

TEST_F(PackerTest, AMistakeInTheSourcesIsRefusedByFileAndRow) {
    // Each entry is a file, its text and a part of the expected message. Rows are counted from 1.
    // As each file is deleted after its turn, the table may only use files that the fixture
    // doesn't write.
    const std::array<const char*, 3> cases[] = {
        {"database/Votes.json", R"([{"Id": 1}, {"Id": 2, "Nmae": ""}])", "Votes.json: row 2: unknown field 'Nmae'"},
        {"database/Votes.json", R"([{"Id": "1"}])", "row 1: Id: expected a whole number"},
        {"database/Votes.json", R"([{"Id": 1.5}])", "row 1: Id: expected a whole number"},
        {"database/Votes.json", R"([{"Id": 1}, {"Id": 1}])", "row 2: an earlier row has the Id 1"},
        {"database/Votes.json", R"([{"Id": 1, "Title": "Gone"}])", "row 1: no text for 'Gone'"},
        {"database/Votes.json", "[{", "Votes.json:1:3: Missing a name for object member."},
        {"database/Voots.json", "[]", "Voots.json: the game has no such table"},
        {"database/VotingTickets.json", R"([{"CurrencyType": "Gold"}])", R"(expected one of "None" "Money")"},
        {"database/ChapterCharacters.json", R"([{"ChapterId": 1, "CharacterId": 2}])", "Characters has no row"},
        {"database/RewardTemplates.json", R"([{"ValueType": "Inventory", "Value": 8}])", "Inventories has no row"},
        {"database/VotingPeriodes.json", R"([{"StartTime": "soon"}])", "row 1: StartTime: 'soon' is not a date"},
        {"database/News.json", R"([{"StartTime": "today 10:00", "EndTime": "today 09:00"}])", "ends before it starts"},
        {"database/Expressions.json", R"([{"CharId": 1, "ChapterId": 1, "AssetName": "x"}])", "no picture 'x'"},
        {"database/Trophies.json", R"([{"ImageName": "cup"}])", "row 1: no 'cup.svg' in"},
        {"languages/EN/a.txt", "night-1 = The First Night", "must end in \"-1\""},
        {"languages/EN/a.txt", "\njust words", "a.txt:2: expected 'key = value'"},
        {"pictures/more/ann_neutral.svg", "", "the bundle 'ann_neutral' is already made from"},
        {"pictures/torn.svg", "<svg", "torn.svg: rsvg-convert could not draw it"},
        {"pictures/lost.svg", R"(<use href="_gone.svg#a"/>)", "lost.svg: links to '_gone.svg'"},
        {"sounds/a b.ogg", "x", "a name may hold only"},
    };
    for (const auto& [file, text, message] : cases) {
        SCOPED_TRACE(text);
        Write(file, text);
        ExpectRefusal(message);
        std::filesystem::remove(_options.Sources / file);
    }
    // None of the refused packs may have published anything, not even Bootup.json.
    EXPECT_FALSE(Files::Exists(Out("Bootup.json")));
}

TEST_F(PackerTest, ARefusalNamesItsSourceAndLeavesAnEarlierOutputAsItWas) {
    const auto languages = [](std::string_view name) {
        // The first row stays valid and the second takes the given name, so the message must point
        // at row 2.
        return Strings::Replace(R"([{"Code": "EN", "ResourceName": "en.json"}, {"Code": "EN", "ResourceName": "#"}])",
                                "#", name);
    };
    // A second language named like a file that the output already has.
    const auto taken = [&](std::string_view name) -> std::array<std::string, 3> {
        return {"database/Languages.json", languages(name),
                Format("database/Languages.json: row 2: ResourceName: two files would have the name '{}'", name)};
    };
    const std::array<std::string, 3> cases[] = {
        {"pictures/zz inn copy.svg", Svg(""),
         "pictures/zz inn copy.svg: a name may hold only letters, digits, '_', '-' and '.'"},
        taken("GameDB.json"),
        taken("Bootup.json"),
        taken("one"),
        taken("en.json"),
        {"database/Languages.json", languages("en 2.json"),
         "database/Languages.json: row 2: ResourceName: a name may hold only letters, digits, '_', '-' and '.'"},
        {"database/Votes.json", "[{\"Id\": 1}\n {\"Id\": 2}]",
         "database/Votes.json:2:2: Missing a comma or ']' after an array element."},
        {"database/Votes.json", "[{\"Title\": \"Caf\xE9\"}]", "database/Votes.json:1:16: the text is not UTF-8"},
        {"scripts/one.script", "# Caf\xC3\xA9\nAnn: Caf\xE9.", "scripts/one.script:2:9: the text is not UTF-8"},
        {"languages/EN/more.txt", "Cup = \xC0\xAF", "languages/EN/more.txt:1:7: the text is not UTF-8"},
        {"scripts/rings.txt", "Ann = ring\xED\xA0\x80", "scripts/rings.txt:1:11: the text is not UTF-8"},
        {"skins/1.css", ".a { fill: \xFF; }", "skins/1.css:1:12: the text is not UTF-8"},
        {"bundles/circles_color/frame.xml", "<Image name=\"a\" sprite=\"ring\xFF\"/>",
         "bundles/circles_color/frame.xml:1:29: the text is not UTF-8"},
        {"bundles/circles_color/frame.xml", "<Object name=\"a\">\n  <Image name=\"b\" sprite=ring/>\n</Object>",
         "bundles/circles_color/frame.xml:2: Error parsing element attribute"},
        {"bundles/circles_color/frame.xml", "<Object name=\"a\">\n  <Image name=\"b\">words</Image>\n</Object>",
         "bundles/circles_color/frame.xml:2: text belongs in an attribute"},
        {"bundles/circles_color/frame.xml", "<Template>\n  <Image name=\"b\"/>\n  <Image name=\"c\"/>\n</Template>",
         "bundles/circles_color/frame.xml:1: a template holds exactly one object"},
        {"bundles/circles_color/frame.xml", "<Object name=\"a\">\n  <Image name=\"b\" sprite=\"rung\"/>\n</Object>",
         "bundles/circles_color/frame.xml:2: no sprite 'rung' in the bundle 'circles_color' or the game's resources"},
        {"bundles/circles_color/frame.xml", "<ComboMeter name=\"a\" listStarSprite=\"ring, gone\"/>",
         "bundles/circles_color/frame.xml:1: no sprite 'gone' in the bundle 'circles_color' or the game's resources"},
        {"bundles/s01e02c07/s01e02c07.xml", "<Object name=\"s01e02c07\">\n  <Image name=\"B-room\"/>\n</Object>",
         "bundles/s01e02c07/s01e02c07.xml:1: a hidden-object picture needs a child without \"B-\" in its name to find"},
    };
    // Makes the earlier output that each refusal below has to leave as it was.
    Run();
    for (const auto& [file, text, message] : cases) {
        SCOPED_TRACE(message);
        // Some cases overwrite a file of the fixture, such as Languages.json or one.script. Its
        // text is kept here and written back, so the next case starts from sources that pack.
        const std::optional<Bytes> original = Files::TryRead(_options.Sources / file);
        Write(file, text);
        ExpectRefusalLeavingOutput(message);
        if (original) {
            Write(file, *original);
        } else {
            std::filesystem::remove(_options.Sources / file);
            // The folder is removed only if the case left it empty. The error code takes the
            // failure for a folder still in use, such as database, which would otherwise throw.
            std::error_code notEmpty;
            std::filesystem::remove((_options.Sources / file).parent_path(), notEmpty);
        }
    }
}

TEST_F(PackerTest, AFileLargerThanTheGameReadsFromABundleIsRefused) {
    Run();
    Write("sounds/rain.ogg", "");
    // Extends the file to one byte over the limit without writing the data out.
    std::filesystem::resize_file(_options.Sources / "sounds/rain.ogg", AssetBundle::kLargestAsset + 1);
    ExpectRefusalLeavingOutput(
        "sounds/rain.ogg: it is larger than the 268435456 bytes that the game reads from a bundle");
}

TEST_F(PackerTest, ACachedDrawingThatIsNotAWholePictureOfItsSizeIsDrawnAgain) {
    // Gives the cache a second valid picture of another size: the width of 8.5 is rounded up to 9
    // pixels.
    Write("pictures/wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8.5" height="3"/>)");
    Run();
    const Bytes picture = Entry("ann_neutral", "ann_neutral", ".png");
    Bytes wide;
    for (const auto& entry : std::filesystem::directory_iterator(_options.PictureCache)) {
        // A PNG file holds its width in bytes 16 to 19, most significant byte first, after the
        // 8-byte signature and the length and type of the first chunk. The explicit length of 4 is
        // needed because the text begins with zero bytes.
        if (const Bytes png = Files::Read(entry); png.substr(16, 4) == std::string("\0\0\0\x09", 4)) wide = png;
    }
    ASSERT_FALSE(wide.empty()) << "the wide picture is 9 pixels wide";

    // From coarse to subtle: an empty file, one that lacks its last byte, one cut off after a
    // complete header, and a whole PNG that belongs to another picture. The last can be told only
    // by its size.
    const std::function<Bytes(const Bytes&)> damages[] = {
        [](const Bytes&) { return Bytes(); },
        [](const Bytes& png) { return png.substr(0, png.size() - 1); },
        [](const Bytes& png) { return png.substr(0, 40); },
        [&](const Bytes&) { return wide; },
    };
    for (const auto& damage : damages) {
        for (const auto& entry : std::filesystem::directory_iterator(_options.PictureCache)) {
            // Damages just the cached drawing of ann_neutral, found by its bytes, so exactly one
            // picture has to be drawn again.
            if (Files::Read(entry) == picture) Files::Write(entry, damage(picture));
        }
        EXPECT_EQ(Run().DrawnPictures, 1);
        EXPECT_EQ(Entry("ann_neutral", "ann_neutral", ".png"), picture);
    }
    // The last redrawing must also have repaired the cache, so now nothing is left to draw.
    EXPECT_EQ(Run().DrawnPictures, 0);
}

TEST_F(PackerTest, ADraftOnlyWarnsOfMissingAssets) {
    Write("scripts/one.script", "Ann cross: Hello.");
    Write("bundles/circles_color/frame.xml", R"(<Image name="a" sprite="gone"/>)");
    // Outside a draft the same missing picture stops the pack.
    ExpectRefusal("one.script:1: no picture 'ann_cross'");
    _options.IsDraft = true;
    // A draft goes on after the first missing asset and reports both.
    EXPECT_THAT(Run().Warnings, ElementsAre(HasSubstr("no picture 'ann_cross'"),
                                            HasSubstr("frame.xml:1: no sprite 'gone' in the bundle 'circles_color'")));
}

TEST_F(PackerTest, ATemplateMayNameTheSpritesOfItsBundleAndOfTheGame) {
    Files::Write(_options.Resources / "Sprites/Kit/star.svg", Svg(""));
    Files::Write(_options.Resources / "Skin/frame_big/plate.svg", Svg(""));
    // Each sprite is found in another way: in the bundle in spite of its capital letter, among the
    // game's sprites by name or by path, as "none", as a skin's sprite with its number, and in a
    // list separated by commas. Any that wasn't found would give a warning.
    Write("bundles/circles_color/frame.xml", R"(
        <Object name="a">
          <Image name="b" sprite="Ring"/>
          <Image name="c" sprite="star"/>
          <Image name="d" sprite="Sprites/Kit/star"/>
          <Image name="e" sprite="none"/>
          <Image name="g" sprite="plate-0"/>
          <ComboMeter name="f" listStarSprite="ring, star"/>
        </Object>)");
    // "$icon" stands for the template's own attribute, so the sprite looked up is "ring".
    Write("bundles/circles_color/plate.xml", R"(<Template icon="ring"><Image name="p" sprite="$icon"/></Template>)");
    EXPECT_THAT(Run().Warnings, ElementsAre());
}

TEST_F(PackerTest, AScriptBecomesLinkedNodesAndChoiceRows) {
    const JsonDocument script = Compile(R"(
        @scene ann_neutral
        Ann [timer 8] [right]: Tea: yes or no?
        * [price 5 VadUzid] [item cup] Yes -> end
        * [default] No
        -> later
        == later
        > [title Later, alone] She drinks it herself.)");
    const std::pair<const char*, const char*> expected[] = {
        {"startPoint", "1"},
        {"ac_ID_0", "1"},
        {"ac_goName_0", "UIDialogue"},
        {"ac_meth_0", "UI_ChangeBackgroundReset"},
        {"ac_paramType_0", "string"},
        {"ac_pString_0", "ann_neutral"},
        {"ac_pause_0", "True"},
        {"ac_next_0", "0"},
        {"pd_ID_0", "0"},
        {"pd_pTag_0", "Ann"},
        {"pd_isPlayer_0", "True"},
        {"pd_0_com_0_text", "Tea: yes or no?"},
        {"pd_0_com_0_extraData", "3-0"},
        {"pd_0_com_1_extraData", "3-1"},
        {"pd_0_com_1_next", "-1"},
        {"pd_0_com_2_next", "2"},
        {"pd_0_com_2_sprite", "ann_neutral"},
        {"pd_varKey_0_0", "defaultChoice"},
        {"pd_var_0_0", "2"},
        {"pd_ID_1", "2"},
        {"pd_pTag_1", "Narrative"},
        {"pd_isPlayer_1", "False"},
        {"pd_var_1_0", "Later, alone"},
        {"pd_1_com_0_next", "-1"},
    };
    for (const auto& [key, value] : expected) EXPECT_EQ(TextAt(script.Root(), key), value) << key;

    const JsonDocument database(Files::Read(Out("GameDB.json")));
    const JsonValue choices = database.Root().Find("ChapterChoices").value();
    ASSERT_EQ(choices.ElementCount(), 2U);
    // Only the first pair spells out its type, and the others take it from there. The expected
    // values come from the fixture's rows: sub-chapter 4 has this script, and "cup" is inventory
    // item 9.
    for (const auto& [field, value] :
         {std::pair("ChoiceNumber", 1), {"SubChapterId", 4}, {"Price", 5}, {"CurrencyType", 2}, {"InventoryId", 9}}) {
        EXPECT_EQ(choices.Element(0).Find(field).value().AsInteger(), value) << field;
    }
}

TEST_F(PackerTest, AQuestionKeepsItsIdWhenLinesAreAddedBeforeIt) {
    const std::string question = "> Well?\n* Yes";
    // The added line moves the question from position 0 to 1, but its ID must be the same in both
    // scripts.
    EXPECT_EQ(TextAt(Compile(question).Root(), "pd_ID_0"), TextAt(Compile("> New.\n" + question).Root(), "pd_ID_1"));
}

TEST_F(PackerTest, AMistakeInAScriptIsRefusedByLine) {
    // Lines are counted from 1 with blank ones included. Several cases turn on one rule: from each
    // line some path without a price must lead to the end, so a lone option that costs money is
    // refused, as is a loop with no way out.
    const std::pair<const char*, const char*> cases[] = {
        {"> a\n\nwords without a speaker", ":3: expected 'Name mood: text'"},
        {"Bob: Hello.", ":1: no character is called 'Bob'"},
        {"> [title a", ":1: a '[' is never closed"},
        {"> [think] a", ":1: [think] means nothing here"},
        {"* a", ":1: an option must follow"},
        {"> a\n-> nowhere", ":2: no label 'nowhere'"},
        {"== a\n> a\n== a", ":3: the label 'a' is taken"},
        {"> a\n== b\n-> b", "go round in a circle"},
        {"> a\n-> end\n> b", ":3: no path leads to this line"},
        {"== a\n> a\n-> a", ":2: no free path leads from here to the end"},
        {"> a\n* [price 1 Money] b", ":1: no free path"},
        {"> a\n* [price 1 Gold] b\n* c", ":2: expected a price"},
        {"> [timer 5] a\n* [default] [price 1 Money] b\n* c", ":2: the [default] option must be free"},
        {"> [pictures] a\n* b", ":2: this option needs a [picture]"},
        {"> a\n* [reward 7] b", ":2: RewardTemplateId: RewardTemplates has no row with the Id 7"},
        {"> [music hum] a", ":1: no sound 'hum'"},
        {"> a\n@dance", ":2: unknown command @dance"},
        {"> a\n@scene", ":2: @scene needs an argument"},
        {"> a\n@burst", ":2: @burst needs a chapter whose PrefabFile is UIDialogueS01E02C03"},
        {"@hub\n> a", ":1: @hub must stand before a question"},
        {"@hub\n> a\n* b\n@visited 2", ":4: @visited takes the number of an option"},
    };
    for (const auto& [script, message] : cases) {
        SCOPED_TRACE(script);
        // Each case overwrites the one before, so nothing has to be restored between them.
        Write("scripts/one.script", script);
        ExpectRefusal(message);
    }
}

TEST(SourceDate, CountsFromTodayOrStandsAsWritten) {
    const DateTime today(2032, 3, 1);
    EXPECT_EQ(ParseSourceDate("today 09:30", today), DateTime(2032, 3, 1, 9, 30));
    // 2032 is a leap year, so the day before 1 March is 29 February.
    EXPECT_EQ(ParseSourceDate("today-1 23:59:59", today), DateTime(2032, 2, 29, 23, 59, 59));
    EXPECT_EQ(ParseSourceDate("20300131 18:00:05", today), DateTime(2030, 1, 31, 18, 0, 5));
    // In order: nothing at all, no time, a sign without a number, an unknown sign, an hour past 23
    // and a day that February doesn't have.
    for (const char* bad : {"", "today", "today+ 10:00", "today*2 10:00", "today 24:00", "20300230 10:00"}) {
        EXPECT_FALSE(ParseSourceDate(bad, today)) << bad;
    }
}

}  // namespace
}  // namespace narvelle::pack
