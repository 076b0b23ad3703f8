/*
 * Looks texts up in the chosen language and follows that choice through restarts, unknown codes
 * and files that are missing, broken or out of date. The fixture fills the language list, the
 * English texts and the Indonesian file before `Boot`, so a test that wants other content changes
 * it before it boots or restarts. The last test needs no running game and reads the data sheets
 * directly.
 */
#include "content/DataManager.h"
#include "content/DataSheets.h"
#include "content/LocalizationManager.h"
#include "support/GameTest.h"

namespace narvelle {
namespace {

class LocalizationTest : public GameTest {
protected:
    LocalizationTest() {
        db.Languages = {{.Code = "EN", .ResourceName = "en.json"}, {.Code = "ID", .ResourceName = "id.json"}};
        texts = {{"Hello", "Good day"}};
        // Both keys match "hELLO", so getting "Halo" proves that the first item wins.
        server->Publish("id.json", R"({"Items":[{"Key":"HELLO","Value":"Halo"},{"Key":"hello","Value":"second"}]})");
    }
    static std::string Text(const std::string& key) { return G::Localization()->GetValue(key); }
};

TEST_F(LocalizationTest, FindsTheFirstItemIgnoringCaseAndRemembersTheLanguage) {
    Boot();
    EXPECT_EQ(Text("hELLO"), "Good day");
    EXPECT_EQ(Text("Unknown"), "Unknown");

    std::vector<std::string> changes;
    G::Localization()->OnLanguageChanged.Subscribe(this, [&](Language* to) { changes.push_back(to->Code()); });
    G::Localization()->ChangeLanguage("id");
    // This names the language that is already current, so it must not raise the event again.
    G::Localization()->ChangeLanguage("ID");
    EXPECT_THAT(changes, testing::ElementsAre("ID"));
    EXPECT_EQ(Text("hELLO"), "Halo");
    Restart();
    EXPECT_EQ(Text("Hello"), "Halo");
}

TEST_F(LocalizationTest, TheSavedCodeIgnoresCaseAndAnUnknownOneShowsKeys) {
    Boot();
    // "Hello" for FR is the key itself: a code outside the list doesn't fall back to the English
    // "Good day".
    for (const auto& [code, text] : {std::pair("id", "Halo"), {"FR", "Hello"}}) {
        G::Data()->ConfigData.Lang = code;
        Restart();
        EXPECT_EQ(Text("Hello"), text);
    }
}

TEST_F(LocalizationTest, AMissingOrMalformedFileDoesNotStopTheGame) {
    // This test never selects FR, yet the missing file is logged and English still works.
    db.Languages.Add({.Code = "FR", .ResourceName = "fr.json"});
    server->Publish("id.json", "{ broken");
    Boot();
    EXPECT_EQ(Text("Hello"), "Good day");
    G::Localization()->ChangeLanguage("ID");
    EXPECT_EQ(Text("Hello"), "Hello");
    EXPECT_THAT(LogText(), testing::HasSubstr("Resource 'fr.json' not found!!!"));
}

TEST_F(LocalizationTest, AStaleFileServesWhileTheNewOneCannotBeHad) {
    Boot();
    texts["Hello"] = "Newer";
    server->Intercept = [](const auto& exchange) {
        // Only the language file is refused, so the other content still comes from the server.
        if (exchange->Url.find("en.json") == std::string::npos) return false;
        exchange->Reply(503, "");
        return true;
    };
    Restart();
    EXPECT_EQ(Text("Hello"), "Good day");
}

TEST(DataSheets, OfferTheirRowsByPositionByIdAndInOrder) {
    using DataTypes::Data;
    EXPECT_EQ(Data::chapters.Item("s01e01c01"), Data::chapters.s01e01c01());
    EXPECT_FALSE(Data::chapters.ContainsKey("S01E01C01"));
    auto rows = Data::localizationMainMenu.GetEnumerator();
    int count = 0;
    while (rows.MoveNext()) EXPECT_EQ(rows.Current()->id, Format("buttonMainMenu_{}", count++));
    EXPECT_EQ(count, 10);
    rows.Reset();
    ASSERT_TRUE(rows.MoveNext());
    EXPECT_EQ(rows.Current()->eng, "EPISODE OVERVIEW");
}

}  // namespace
}  // namespace narvelle
