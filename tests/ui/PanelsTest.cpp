/*
 * Opens single panels from their templates on a booted game, taps their controls and checks what
 * reaches the managers, the sound source or the files on disk. A test fills the database, boots,
 * and then makes its panel, which also creates the player that taps it. The reset test goes
 * further and destroys the app to look at what is left in its folders.
 */
#include "audio/AudioManager.h"
#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "content/SaveDataManager.h"
#include "economy/PlayerManager.h"
#include "economy/active_items/ActiveItemManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/bundles/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Slider.h"
#include "playtest/Playtest.h"
#include "support/GameTest.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/jukebox/UIPanelMusicJukeBox.h"
#include "ui/popups/UITimeTravel.h"
#include "ui/settings/UIPanelSetting.h"

namespace narvelle {
namespace {

class PanelsTest : public GameTest {
protected:
    template <class T>
    T* MakePanel(const std::string& path) {
        // The player is bound to the current app, so a panel can be made only after the boot, and
        // the player is replaced with each panel. Before the first panel it is empty and must not
        // be used.
        player.emplace(*app);
        return Resources::Get<Template>(path)->Instantiate<T>(Make(R"(<Canvas name="Screen" sortOrder="90"/>)"));
    }

    // Album and track share the id, so each album holds exactly one track.
    void AddAlbum(int id, const std::string& clip) {
        db.MusicAlbums.Add({.Id = id, .Name = Format("Album {}", id)});
        db.Musics.Add({.Id = id, .MusicName = clip, .MusicAlbumId = id});
    }

    void OpenSettings() { MakePanel<UIPanelSetting>("Prefabs/Settings/PanelSetting")->Show(); }

    UIPanelMusicJukeBox* OpenJukebox() {
        auto* panel = MakePanel<UIPanelMusicJukeBox>("Prefabs/Jukebox/PanelMusicJukeBox");
        panel->ShowMusicPanel();
        return panel;
    }

    std::optional<Playtest> player;
};

TEST_F(PanelsTest, TheMusicSliderAndTheMuteReachWhatIsHeard) {
    AddAlbum(1, "lamplight_waltz");
    Boot();
    // Shorter than the half-second waits below, so no fade is still running when the volume is
    // read.
    G::Sound()->FadeDuration = 0.1f;
    G::Sound()->PlayBGM("lamplight_waltz");
    const AudioSource* heard = G::Sound()->CurrentBGMSource();
    OpenSettings();
    // A tap lands in the middle of the slider, hence the 0.5 expected for both the source and the
    // stored volume.
    player->Tap("bgmSlider");
    player->Wait(0.5);
    EXPECT_NEAR(heard->Volume(), 0.5, 0.01);
    EXPECT_NEAR(G::Audio()->bgmVolume, 0.5, 0.01);
    // The same button is tapped twice: the first tap mutes, the second brings the sound back.
    for (const bool muted : {true, false}) {
        player->Tap("muteBtn");
        player->Wait(0.5);
        EXPECT_EQ(heard->Mute(), muted);
        EXPECT_EQ(G::Audio()->isMuteBGM(), muted);
    }
}

TEST_F(PanelsTest, AResetLeavesNothingOfTheGameAndAllOfThePlayersOwnFiles) {
    Boot();
    const double startingMoney = G::Player()->Money();
    G::Player()->AddCurrencyValue(CurrencyType::Money, 500);
    G::Save()->SetInteger("isBetaPlayer", 1);
    // Starts again so that the money and the beta mark have gone through the save before they are
    // wiped.
    Restart();
    const Path files = Application::PersistentDataPath();
    // Lies in the data folder, apart from the persistent files that the reset clears, and stands
    // for a file the player put there.
    const Path letter = Application::DataFolder() / "letter.txt";
    Files::Write(letter, "mine");
    ASSERT_FALSE(std::filesystem::is_empty(files));

    OpenSettings();
    player->Tap("resetBtn");
    player->Tap("PanelSetting_ResetYes");
    ASSERT_TRUE(app->RunUntil([&] { return app->QuitRequested(); }));
    // The app is destroyed before the folder is checked, so that anything it wrote while shutting
    // down would be found. The player still refers to that app and is not used again.
    app.reset();
    EXPECT_TRUE(std::filesystem::is_empty(files));
    EXPECT_TRUE(std::filesystem::exists(letter));
    Restart();
    EXPECT_FALSE(G::Save()->HasKey("isBetaPlayer"));
    EXPECT_EQ(G::Player()->Money(), startingMoney);
}

TEST_F(PanelsTest, ARefusedTimeTravelNamesOnlyTheCurrencyThatIsShort) {
    // The price is more than the player starts with, so the first try to buy is refused.
    db.ActiveItems.Add({.Id = 1,
                        .Duration = 600,
                        .Price = 9000,
                        .CurrencyType = CurrencyType::Money,
                        .EventHandler = kTimeTravelEvent});
    Boot();
    G::Popup()->Init();
    auto* popup = MakePanel<UITimeTravel>("Prefabs/Popups/TimeTravel");
    int proceeded = 0;
    popup->ShowPopup([&] { ++proceeded; });
    player->Tap("buttonBuy");
    player->Expect("PopupNotEnoughCurrency");
    // The price is in money, so the icon has to be that of the cash.
    EXPECT_EQ(Scene::Find("currencyIcon")->GetComponent<Image>()->Sprite()->Name(), "icon_cash-0");
    player->Tap("cancelButton");

    // With the item active, the buy button must neither complain about the currency nor run the
    // callback. The callback runs once, when the popup is closed.
    G::ActiveItem()->Activate(kTimeTravelEvent, true);
    player->Tap("buttonBuy");
    player->Wait(1);
    EXPECT_FALSE(player->Shows("PopupNotEnoughCurrency"));
    EXPECT_EQ(proceeded, 0);
    player->Tap("buttonClose");
    player->ExpectNot("PopupTimeTravel");
    EXPECT_EQ(proceeded, 1);
}

TEST_F(PanelsTest, TheAlbumListStepsBothWaysAndATrackWithoutAClipShowsZero) {
    // No clip goes by the name "missing 1" and so on, so the tracks have no length for the slider
    // to work with.
    for (int id = 1; id <= 7; ++id) AddAlbum(id, Format("missing {}", id));
    Boot();
    UIPanelMusicJukeBox* panel = OpenJukebox();
    // The panel is already showing. A second call has to rebuild the list and not add to it, which
    // would give 14 entries instead of 7.
    panel->ShowMusicPanel();
    EXPECT_EQ(panel->Object()->Find("content")->Children().size(), 7u);
    EXPECT_EQ(panel->Object()->Find("musicSlider")->GetComponent<Slider>()->Value(), 0);
    // One step to the right from the start brings up the last album and drops the first, and one
    // to the left undoes it.
    player->Tap("rightButton");
    player->Expect("Album 7");
    player->ExpectNot("Album 1");
    player->Tap("leftButton");
    player->Expect("Album 1");
    player->ExpectNot("Album 7");
}

}  // namespace
}  // namespace narvelle
