/*
 * Fills the developer console with test buttons for the game's rules, music, currencies, social
 * services, ads, story and phone notifications. AddDebugMenu calls one function per group, and
 * each of them pairs captions with actions. Nearly all actions look up their manager through G or
 * Driver when pressed, not when the menu is built, so the menu can be set up early. Results go to
 * the log, and nothing is reported back to the console itself.
 */
#include "devtools/DebugMenu.h"

#include "audio/MusicManager.h"
#include "content/AssetBundleManager.h"
#include "content/DataManager.h"
#include "content/LocalizationManager.h"
#include "core/CDebug.h"
#include "core/engine/EventQueueEngine.h"
#include "devtools/DebugConsole.h"
#include "devtools/Tester.h"
#include "economy/PlayerManager.h"
#include "economy/easter_eggs/EasterEggManager.h"
#include "economy/tutorials/TutorialManager.h"
#include "minigames/quiz/QuestionManager.h"
#include "platform/device/PhonePlugin.h"
#include "platform/storage/Preferences.h"
#include "services/AdsManager.h"
#include "services/ShareSocialManager.h"
#include "services/ThirdPartyManager.h"
#include "services/account/InviteManager.h"
#include "services/social/FacebookManager.h"
#include "story/ChapterManager.h"
#include "story/EpisodeManager.h"
#include "story/StoryManager.h"

namespace narvelle {
namespace {

// The value is still percent-encoded and holds no plain '=', which is the form that
// GameUtil::ParseQueryString unescapes before it splits the pairs.
constexpr const char* kTestReferrer = "utm_source%3Ddebug-menu%26utm_medium%3Dtest";
constexpr SocialAccountType kFacebook = SocialAccountType::Facebook;

// Asked for at each press, so no button keeps a pointer to a Tester.
Tester& Driver() { return *Tester::Instance(); }

// Type and amount are copied into the action, while the player is looked up at the press. A
// negative amount is passed on as it is, which is how the -10 button takes currency away.
Action Give(CurrencyType type, double value) {
    return [=] { G::Player()->AddCurrencyValue(type, value); };
}

// Wraps one MusicManager operation so that its name is logged before it runs. Result lets
// operations with different return types share the template, and the returned value is dropped.
// Only the pointer in line is kept, so it must outlive the button, as a string literal does.
template <class Result>
Action Jukebox(const char* line, Result (MusicManager::*operation)()) {
    return [=] {
        CDebug::LogError(line);
        (G::Music()->*operation)();
    };
}

void CheckStatus() {
    const PlayerManager* player = G::Player();
    CDebug::LogError("VadUzidt : [{}, {}], Money : {}", player->VadUzid(), player->FreeVadUzid(), player->Money());
}

// Sets up a known egg for a test purchase: a price of 50 VadUzid, a reward of 8 and not yet
// bought. Clearing the bought mark lets the same egg be tried again. Nothing happens until the
// manager is initialized.
void PrepareEasterEgg() {
    if (!G::EasterEgg()->Initialized()) return;
    EasterEgg* egg = G::EasterEgg()->GetEasterEgg("Easter_1_2_1");
    egg->SetPrice(50);
    egg->SetCurrencyType(CurrencyType::VadUzid);
    egg->SetBought(false);
    egg->SetReward(8);
    CDebug::LogError("EasterEgg : {}", egg);
    CDebug::LogError("Before[Key : {}, Money : {}", G::Player()->Key(), G::Player()->Money());
    // Comes last, so the egg becomes current only with its test values in place and after the
    // starting Key and Money have been logged.
    G::EasterEgg()->SetCurrentEasterEgg(egg);
}

void BuyAlbum() {
    MusicAlbum* album = G::Music()->CurrentAlbum();
    if (!album) return;
    CDebug::LogError("Buy album : {}", album->Name());
    // The purchase itself happens inside this log argument, so removing the line would remove the
    // purchase.
    CDebug::LogError("result : {}", G::Music()->Buy(album, false));
}

void CheckTrackStatus() {
    const MusicAlbum* album = G::Music()->CurrentAlbum();
    if (!album) return;
    CDebug::LogError("Current Album : {}[{}, {}]\nCurrent Track : {}", album->Name(), album->Count(), album->Bought(),
                     album->Current());
}

// Only writes the outcome to the log; any result other than Finished shares the second message.
void LogAdResult(AdResult result) {
    if (result == AdResult::Finished) return CDebug::Log("ads finished give reward");
    CDebug::Log("ads skipped or failed, result: {}", result);
}

void SwitchLanguage() {
    // Logged before the switch, so the two names appear in the language that is being left.
    CDebug::LogError("SubChapter_5_Name : {}, {}", Localize("SubChapter_5_Name"), Localize("SubChapter_6_Name"));
    // Toggles between two languages: EN goes to ID, and any other setting goes to EN.
    G::Localization()->ChangeLanguage(G::Data()->ConfigData.Lang == "EN" ? "ID" : "EN");
}

// Moves tutorial 3 on by one step per press: the press that finds it started completes it, and any
// other press asks for it to start. Tutorial 2 is started first each time, before the state of 3
// is read. If 3 is not found, the start is still requested.
void AdvanceTutorials() {
    TutorialManager* tutorials = G::Tutorial();
    tutorials->StartTutorial(2);
    const Tutorial* third = tutorials->GetTutorial(3);
    if (third && third->Started()) {
        tutorials->CompleteTutorial(3);
    } else {
        tutorials->StartTutorial(3);
    }
}

// Builds the group of rule, vote, rating and backup tests. The numbers passed to Driver are fixed
// test arguments, so another case needs another button or an edit here.
void AddRuleButtons(DebugConsole& console) {
    console.AddButton("Test TimeTravelReward(23)", [] { Driver().TestReward(); });
    console.AddButton("Check Status", CheckStatus);
    console.AddButton("Backup", [] { G::Data()->Backup(); });
    console.AddButton("Restore", [] { G::Data()->Restore(); });
    console.AddButton("CheckLevel", [] { G::Player()->CheckLevel(); });
    // The help item is used as part of building the log line, so the call and the message belong
    // together.
    console.AddButton("Test QuizHelp",
                      [] { Log::Error("UseHelpItem : {}", G::Question()->UseHelpItem(HelpItemType::FiftyFifty)); });
    console.AddButton("Test Question", [] { Driver().TestQuestion(); });
    console.AddButton("Test Install Tracking",
                      [] { G::EventQueue()->CallEvent("OnReceiveReferrer", {kTestReferrer}); });
    console.AddButton("Test ChapterCharacterVote", [] { Driver().TestChapterCharacterVote(3, 1, 5); });
    console.AddButton("Test Fetch ChapterCharacterVote", [] { Driver().TestFetchChapterCharacterVote(3, 1); });
    console.AddButton("Test CharacterVote", [] { Driver().TestCharacterVote(3, 5, 7); });
    console.AddButton("Test Fetch CharacterVote", [] { Driver().TestFetchCharacterVote(3, 5); });
    console.AddButton("Test CharacterRate", [] { Driver().TestCharacterRate(3, 3); });
    console.AddButton("Test Fetch CharacterRate", [] { Driver().TestFetchCharacterRate(0); });
    console.AddButton("Test EasterEgg", PrepareEasterEgg);
}

void AddMusicButtons(DebugConsole& console) {
    console.AddButton("Test Sound Manager", [] { Driver().TestSoundManager(); });
    console.AddButton("Buy album", BuyAlbum);
    console.AddButton("Check Track Status", CheckTrackStatus);
    // Naming bool fixes the pointer type, so the compiler must take the Play that has no
    // parameters and returns bool. The other operations leave Result to be deduced.
    console.AddButton("Test Play Music Juke Box", Jukebox<bool>("PlayTrack", &MusicManager::Play));
    console.AddButton("Test Stop Music Juke Box", Jukebox("StopTrack", &MusicManager::Stop));
    console.AddButton("Test Next Track", Jukebox("NextTrack", &MusicManager::NextTrack));
    console.AddButton("Test Prev Track", Jukebox("PrevTrack", &MusicManager::PreviousTrack));
    console.AddButton("Test Next Album", Jukebox("NextAlbum", &MusicManager::NextAlbum));
    console.AddButton("Test Prev Album", Jukebox("PrevAlbum", &MusicManager::PreviousAlbum));
}

void AddCashAndExpButtons(DebugConsole& console) {
    console.AddButton("Add 50 Cash", Give(CurrencyType::Money, 50));
    console.AddButton("Add 500 Cash", Give(CurrencyType::Money, 500));
    console.AddButton("Add 100 Exp", Give(CurrencyType::Exp, 100));
    // Written out instead of using Give so that Money and Key are logged first and can be compared
    // with their values after the experience is added.
    console.AddButton("Add 901 Exp", [] {
        CDebug::LogError("BEFORE.CASH : {}", G::Player()->Money());
        CDebug::LogError("BEFORE.KEY : {}", G::Player()->Key());
        G::Player()->AddCurrencyValue(CurrencyType::Exp, 901);
    });
}

void AddSocialButtons(DebugConsole& console) {
    console.AddButton("login fb", [] { G::ThirdParty()->Facebook()->Login(); });
    console.AddButton("logout fb", [] { G::ThirdParty()->Facebook()->LogOut(); });
    console.AddButton("Invite", [] {
        G::Invite()->Invite(kFacebook, {"app004", "app005", "app006", "app007", "app08", "app09", "app10"});
    });
    console.AddButton("Fetch Invite Reward", [] { G::Invite()->FetchReward(kFacebook); });
    console.AddButton("Reset Invite", [] { G::Invite()->ResetInvite(kFacebook); });
    console.AddButton("share", [] { G::ThirdParty()->ShareSocial()->ShareScreenshotWithText("test share text"); });
}

void AddKeyAndAdButtons(DebugConsole& console) {
    console.AddButton("reset key", [] { G::Player()->AddCurrencyValue(CurrencyType::Key, G::Player()->Key()); });
    console.AddButton("add key +1", Give(CurrencyType::Key, 1));
    console.AddButton("Add Vaduzid +1", Give(CurrencyType::VadUzid, 1));
    console.AddButton("Add Vaduzid -10", Give(CurrencyType::VadUzid, -10));
    console.AddButton("reset news read", [] { Service<Preferences>().DeleteKey("n_s"); });
    console.AddButton("show interstitial ads", [] { G::ThirdParty()->Ads()->ShowInterstitialAds(); });
    // LogAdResult is handed over as the callback, so this button shows how the ad ended and pays
    // out nothing here.
    console.AddButton("show rewarded ads", [] { G::ThirdParty()->Ads()->ShowRewardedAds(LogAdResult); });
}

void AddStoryButtons(DebugConsole& console) {
    console.AddButton("Complete Chapter", [] { Driver().TestCompleteChapter(); });
    console.AddButton("Finish Chapter", [] {
        // With no current chapter the press does nothing. The episode and story buttons below
        // guard themselves in the same way.
        if (const Chapter* chapter = G::Chapter()->CurrentChapter()) Driver().TestFinishChapter(chapter->ID());
    });
    // The target is the episode after the current one, whatever number the caption shows: from
    // episode 4 it unlocks 5.
    console.AddButton("Unlock Episode(2)", [] {
        if (const Episode* episode = G::Episode()->CurrentEpisode()) Driver().TestUnlockEpisode(episode->ID() + 1);
    });
    // Counts on from the current story in the same way, so the current ID decides which story
    // starts.
    console.AddButton("Start Story(2)", [] {
        if (const Story* story = G::Story()->CurrentStory()) Driver().TestStartStory(story->ID() + 1);
    });
    console.AddButton("Test Language", SwitchLanguage);
    console.AddButton("Test Complete Tutorial(3)", AdvanceTutorials);
    console.AddButton("Test News", [] {
        // This line marks the request and the one in the callback marks the answer, so a fetch
        // that never answers leaves only the first in the log.
        CDebug::LogError("Fetch mirel");
        G::AssetBundle()->FetchSprite("newschar_mirel",
                                      [](const SpritePtr& sprite) { CDebug::LogError("Mirel Asset : {}", sprite); });
    });
    console.AddButton("Test Active Item", [] { Driver().TestActiveItem(); });
    console.AddButton("Test Bonus SubChapter", [] { Driver().TestBonusSubChapter(); });
    console.AddButton("Test Story Rate(2)", [] { Driver().TestStoryRate(1, 3); });
    console.AddButton("Test Fetch Story Rate(2)", [] { Driver().TestFetchStoryRate(1); });
}

void AddPhoneButtons(DebugConsole& console) {
    console.AddButton("print keyhash", [] {});
    // The actions below copy this pointer, not the plugin, so the service has to live as long as
    // the buttons do.
    PhonePlugin* plugin = &Service<PhonePlugin>();
    // When the plugin cannot be bound, the notification buttons are left out. Registration follows
    // a successful bind and comes before either button exists.
    if (!plugin->Bind()) return;
    plugin->registerLocalNotif();
    console.AddButton("local notif", [plugin] { plugin->sendLocalNotif("title test", "message test", 2); });
    console.AddButton("cancel local notif", [plugin] { plugin->cancelAllLocalNotif(); });
}

}  // namespace

// The groups are added in the order in which they are called. Nothing checks for captions already
// present, so a second call on the same console would add every button again.
void AddDebugMenu(DebugConsole& console) {
    AddRuleButtons(console);
    AddMusicButtons(console);
    AddCashAndExpButtons(console);
    AddSocialButtons(console);
    AddKeyAndAdButtons(console);
    AddStoryButtons(console);
    AddPhoneButtons(console);
}

}  // namespace narvelle
