/*
 * Checks what stays on disk and what is reported when storage goes wrong. Preferences, the key
 * store, the database and asset bundles are each written, then damaged, blocked or cut short, and
 * read again. Restart makes the app read its data anew, so a value found after it came from the
 * disk and not from memory. Where a test changes files by hand under the preferences, it first
 * resets the app so that the store is closed.
 */
#include <sys/resource.h>
#include <zip.h>

#include <csignal>

#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/TextAsset.h"
#include "platform/render/Sprite.h"
#include "platform/storage/Database.h"
#include "platform/storage/KeyStore.h"
#include "platform/storage/Preferences.h"
#include "support/AppTest.h"

namespace narvelle {
namespace {

using testing::HasSubstr;
using StorageTest = AppTest;

TEST_F(StorageTest, PreferencesSurviveARestart) {
    // The length is given because the text holds a zero byte, at which a plain C string would end:
    // 26 characters before it, the zero itself and two bytes for the last letter make 29.
    const std::string awkward("'; DROP TABLE preferences;\0é", 29);
    Service<Preferences>().SetString(awkward, awkward);
    Service<Preferences>().SetFloat("float", 0.1f);
    Service<Preferences>().SetInt("gone", 1);
    Service<Preferences>().DeleteKey("gone");
    Restart();
    EXPECT_EQ(Service<Preferences>().GetString(awkward), awkward);
    EXPECT_EQ(Service<Preferences>().GetFloat("float"), 0.1f);
    EXPECT_EQ(Service<Preferences>().GetInt("gone", 5), 5);
}

TEST_F(StorageTest, AFullDiskIsReportedOnceAndKeepsTheLastGoodValue) {
    Preferences& preferences = Service<Preferences>();
    int reports = 0;
    preferences.OnWriteFailed.Subscribe(this, [&] { ++reports; });
    ASSERT_TRUE(preferences.SetString("save", "good"));

    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. The hard one stays, as an ordinary process could not raise
    // it again.
    const rlimit small{100'000, usual.rlim_max};
    // By default this signal ends the process when a file would outgrow the limit. Ignored, it
    // lets the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    // The second write runs only if the first has failed, so a false result means that both were
    // refused. Together they may cause just one report.
    const bool stored = preferences.SetString("save", std::string(500'000, 'x')) || preferences.SetInt("other", 1);
    // Back to normal before the restart, which has to be able to write.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(stored);
    EXPECT_EQ(reports, 1);
    Restart();
    EXPECT_EQ(Service<Preferences>().GetString("save"), "good");
}

TEST_F(StorageTest, AnUnreadableStoreIsLeftAlone) {
    const Path file = setup.DataFolder / "preferences/preferences.db";
    const std::string damaged(5000, 'x');
    Files::Write(file, damaged);
    EXPECT_FALSE(Service<Preferences>().SetInt("key", 1));
    // The store refuses the write, but the value still counts while the app runs.
    EXPECT_EQ(Service<Preferences>().GetInt("key"), 1);
    EXPECT_THAT(Service<Preferences>().Problem(), HasSubstr("preferences.db"));
    EXPECT_EQ(Files::Read(file), damaged);
}

TEST_F(StorageTest, AStoreThatCannotBeWrittenIsReadAsItStands) {
    ASSERT_TRUE(Service<Preferences>().SetString("save", "progress"));
    // Closes the store first, so that the journal's name is free for the directory made below.
    app.reset();
    // Its journal can't be made, as in a folder that may only be read.
    const Path journal = setup.DataFolder / "preferences/preferences.db-wal";
    ASSERT_TRUE(std::filesystem::create_directory(journal));
    Restart();
    EXPECT_EQ(Service<Preferences>().GetString("save"), "progress");
    EXPECT_FALSE(Service<Preferences>().SetString("save", "later"));
    EXPECT_THAT(Service<Preferences>().Problem(), HasSubstr("preferences.db"));

    app.reset();
    std::filesystem::remove(journal);
    Restart();
    EXPECT_EQ(Service<Preferences>().GetString("save"), "progress");
}

TEST_F(StorageTest, AFileReadAsItStandsIsReadFromItsMainFileAloneAndNothingBesideItChanges) {
    const Path file = folder / "store.db";
    // Takes the names and full contents of the files in the folder, so comparing two results shows
    // a changed byte as well as a new or missing file.
    const auto beside = [&] {
        std::map<std::string, Bytes> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Get()))
            files[entry.path().filename()] = Files::Read(entry.path());
        return files;
    };
    const std::vector<Database::Row> first = {{"first"}}, second = {{"second"}};
    {
        Database writer(file);
        writer.Run("CREATE TABLE preferences (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
        writer.Run("INSERT INTO preferences VALUES ('save', 'first')");
        // A read that spans the next commit keeps that commit in the journal.
        Database reader(file);
        reader.Run("BEGIN");
        // BEGIN alone takes no snapshot; this first read does, and the open transaction then holds
        // it.
        reader.Run("SELECT value FROM preferences");
        writer.Run("UPDATE preferences SET value = 'second'");
        ASSERT_EQ(writer.Run("SELECT value FROM preferences"), second);

        const auto files = beside();
        ASSERT_TRUE(files.contains("store.db-wal") && files.contains("store.db-shm"));
        // The update is still in the journal, so the main file by itself gives the older value.
        EXPECT_EQ(Database::ReadOnly(file).Run("SELECT value FROM preferences"), first);
        EXPECT_EQ(beside(), files);
    }
    // The last to close has copied the journal into the main file and removed it.
    ASSERT_EQ(beside().size(), 1);
    EXPECT_EQ(Database::ReadOnly(file).Run("SELECT value FROM preferences"), second);
    EXPECT_EQ(beside().size(), 1);
}

TEST_F(StorageTest, OnlyThisDevicesKeyOpensAnUnchangedSecret) {
    const std::string stored = Service<KeyStore>().Protect("hunter2");
    EXPECT_THAT(stored, testing::Not(HasSubstr("hunter2")));
    Restart();
    EXPECT_EQ(Service<KeyStore>().Unprotect(stored), "hunter2");
    // Two characters less are enough for the secret to be refused rather than returned in part.
    EXPECT_FALSE(Service<KeyStore>().Unprotect(stored.substr(0, stored.size() - 2)));

    // Without the folder the restarted app has no way back to the old key, so the earlier secret
    // stays closed.
    std::filesystem::remove_all(setup.DataFolder / "keys");
    Restart();
    EXPECT_FALSE(Service<KeyStore>().Unprotect(stored));
}

TEST_F(StorageTest, ABundleGivesItsAssetsAndNamesWhatIsDamaged) {
    const Path file = folder / "bundle";
    const std::string_view content = "a short text";
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    for (const char* name : {"note.json", "picture.png"}) {
        // The final 0 of the source leaves the buffer with the caller, and it is read only when
        // the archive is closed, so content has to live until then.
        const auto index =
            zip_file_add(archive, name, zip_source_buffer(archive, content.data(), content.size(), 0), 0);
        // Stored without compression, the text stands in the file as it is, which lets the search
        // below find it.
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    }
    zip_close(archive);

    const auto bundle = AssetBundle::Open(file);
    // The name is matched without regard to case and without the extension.
    EXPECT_EQ(bundle->Load<TextAsset>("NOTE")->Text(), content);
    EXPECT_FALSE(bundle->Load<TextAsset>("other"));
    // A picture that is refused stands in as the placeholder, at the placeholder's own size.
    const SpritePtr picture = bundle->Load<Sprite>("picture");
    ASSERT_TRUE(picture);
    const Picture placeholder = picture->ToPicture();
    EXPECT_EQ(picture->Size(), Vec2(placeholder.Width, placeholder.Height));
    EXPECT_THAT(LogText(), HasSubstr("bundle/picture.png is not a usable PNG"));

    Bytes bytes = Files::Read(file);
    // Flips one bit in the first copy of the text, that of note.json, so it no longer agrees with
    // the checksum in the archive.
    bytes[bytes.find(content)] ^= 1;
    Files::Write(file, bytes);
    EXPECT_FALSE(AssetBundle::Open(file)->Load<TextAsset>("note"));
    EXPECT_THAT(LogText(), HasSubstr("bundle/note.json is damaged"));

    // A zip file keeps its directory at the end, so half a file can't even be opened.
    Files::Write(file, bytes.substr(0, bytes.size() / 2));
    EXPECT_THROW(AssetBundle::Open(file), FileError);
}

}  // namespace
}  // namespace narvelle
