/*
 * Starts the game on scripted devices and a scripted server, then checks what the game hands to
 * the platform: tracked events, notifications, shares and advert results. Settings that the start
 * reads go into db, texts, devices or server before Boot, Launch or Restart. A test then raises an
 * event or calls a manager, lets game time run where the work needs it, and reads what devices and
 * server recorded.
 */
#include "characters/CharacterManager.h"
#include "characters/VotingManager.h"
#include "economy/StatisticEngine.h"
#include "economy/easter_eggs/EasterEggManager.h"
#include "platform/render/Picture.h"
#include "platform/render/Screen.h"
#include "platform/widgets/Image.h"
#include "services/AdsManager.h"
#include "services/ServicesTest.h"
#include "services/ShareSocialManager.h"
#include "story/StoryManager.h"

namespace narvelle {
namespace {

using namespace testing;

class ThirdParty : public ServicesTest {
protected:
    // Empties the record while returning it, so the next call sees only what was tracked in
    // between. The exact list at the end of the currency test depends on that.
    std::vector<std::string> TakeTracked() { return std::exchange(devices->Tracked, {}); }
};

TEST_F(ThirdParty, AServiceThatFailsHoldsTheStart) {
    // The lambdas look up devices when they are called, so each fault lands in the fresh object
    // made for its round and does not add to the one before.
    const std::function<void()> faults[] = {[&] { devices->SocialStarts = false; },
                                            [&] { devices->AnalyticsStatus = "missing"; },
                                            [&] { devices->HasPlugin = false; }};
    Publish();
    for (const auto& fault : faults) {
        devices = std::make_shared<ScriptedDevices>();
        fault();
        Launch();
        // A start that hangs gives no event to wait for, so a fixed stretch of time has to pass
        // before the two checks mean anything.
        app->RunSeconds(10);
        EXPECT_FALSE(G::ThirdParty()->Initialized());
        EXPECT_FALSE(G::Player()->Initialized());
    }
    app.reset();
    EXPECT_THAT(TakeExceptions(), Contains(HasSubstr("AndroidNotifManager.ThirdPartyWrapper is null !!!")));
}

TEST_F(ThirdParty, AnEarlyReferrerIsReportedForTheAccountAndTrackedOnce) {
    Publish();
    Launch();
    ASSERT_TRUE(app->RunUntil([&] { return !devices->PushAppId.empty(); }));
    ASSERT_FALSE(G::User()->IsLoggedOn());
    // Percent-decoded this reads utm_source=a&other=b. Source therefore becomes "a", and Medium
    // stays empty because no such parameter came along.
    devices->OnInstallReferrer.Raise("utm_source%3Da%26other%3Db");
    app->RunSeconds(15);
    const auto sent = server->CallsOf("Affiliate", "trackInstall");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_THAT(sent[0].Envelope, HasSubstr(G::User()->UserName() + R"(","Source":"a","Medium":"")"));
    EXPECT_THAT(devices->Tracked,
                Contains(MatchesRegex("PROD_AffiliateData=1 .* IsAffiliateUser:False ReferralLink:")).Times(1));
}

TEST_F(ThirdParty, ALoginIsTrackedForEachLinkedAccount) {
    LinkTwoAccounts();
    debugConsole = true;
    Boot();
    const std::string user = " UserId:u UserName:n Age:0 Gender: Location:";
    // ElementsAre also fixes the order: for each account the invite data comes before the login
    // count. The DEV_ prefix goes with debugConsole; the tests that leave it alone see PROD_.
    EXPECT_THAT(
        devices->Tracked,
        ElementsAre("DEV_Android=1",
                    "DEV_InviteData=0" + user + " AccountType:facebook TotalInvited:5 TotalPlayed:2 TotalCounted:1",
                    "DEV_NumOfLogin=1" + user,
                    "DEV_InviteData=0" + user + " AccountType:Google TotalInvited:0 TotalPlayed:0 TotalCounted:0",
                    "DEV_NumOfLogin=1" + user));
    EXPECT_EQ(devices->AppEvents.size(), 5);
    // Two events of 1 each add up to 2.
    EXPECT_EQ(G::Statistic()->GetStatisticValue("DEV_NumOfLogin"), 2);
    EXPECT_THAT(LogText(), HasSubstr("doTrack[DEV_NumOfLogin : 1]\n{\"UserId\": \"u\",\"UserName\": \"n\","));
    app->RunSeconds(5.5);
    EXPECT_NEAR(G::Statistic()->GetStatisticValue("TotalTime"), 5, 0.2);
}

TEST_F(ThirdParty, CurrenciesVotesAndRatingsAreTrackedByName) {
    db.Stories.Add({.Id = 1, .Name = "story"});
    db.Characters = {{.Id = 1, .FirstName = "Ana", .LastName = "Bell"}};
    db.Votes = {{.Id = 1, .Name = "vote"}};
    db.VotingTickets = {{.Id = 1, .Name = "ticket", .NumOfVote = 3}};
    texts = {{"story", "S"}, {"vote", "Kindest"}, {"ticket", "Gold"}};
    Boot();
    server->Reply("CharacterRate", "fetch", R"({"CharacterId":1})");
    G::Character()->FetchRateList();
    Settle();
    EXPECT_THAT(TakeTracked(), Contains("PROD_CharacterRating=0 BestCharacter:1_Ana Bell WorstCharacter:1_Ana Bell"));

    G::Story()->SetCurrentStory(G::Story()->GetStory(1));
    G::Player()->AddCurrencyValue(CurrencyType::Money, 0);
    G::Player()->AddCurrencyValue(CurrencyType::Money, 5);
    // A negative amount is tracked as use with its sign dropped: -3 gives 3, once under the source
    // and once more with the text of the current story, "S".
    G::Player()->AddCurrencyValue(CurrencyType::VadUzid, -3, CurrencySource::ChapterChoice);
    EXPECT_THAT(TakeTracked(), IsSupersetOf({"PROD_NumOfMoneyReceived=5", "PROD_NumOfVadUzidUsed_ChapterChoice=3",
                                             "PROD_NumOfVadUzidUsed_ChapterChoice_S=3"}));
    EXPECT_THAT(devices->AppEvents, Not(Contains("PROD_NumOfMoneyUsed")));

    Character* ana = G::Character()->GetCharacter(1);
    // The failed vote must leave no trace: the list below holds one set of vote events, each worth
    // the 3 votes of the ticket.
    for (const bool success : {false, true}) {
        G::Character()->OnVote.Raise(ana, G::Voting()->GetVotingTicket(1), G::Voting()->GetVote(1), success);
    }
    // The rating is tracked as a whole number, 4.5 as 4.
    G::Character()->OnRate.Raise(ana, 4.5, false);
    EXPECT_THAT(TakeTracked(), ElementsAre("PROD_NumOfVote=3", "PROD_NumOfVoteGold=3", "PROD_NumOfVoteKindest=3",
                                           "PROD_NumOfRateAna Bell=4"));
}

TEST_F(ThirdParty, PausingOrQuittingAnnouncesTheKeyThatIsOnItsWay) {
    Boot();
    app->SetPaused(true);
    EXPECT_THAT(devices->Notifications, IsEmpty());

    db.Player.KeyGeneratorInterval = 600;
    db.Player.KeyGeneratorValue = 1;
    db.Player.KeyGeneratorMaxValue = 1000;
    Restart();
    app->RunSeconds(10);
    // Read right before the pause, as no game time passes between the two and the first
    // notification can be compared exactly. The second comes from quitting ten seconds later: with
    // 590 seconds left at the pause it would announce about 580.
    const double remaining = G::Player()->KeyGeneratorTimer().TimeRemaining().TotalSeconds();
    app->SetPaused(true);
    app->SetPaused(false);
    app->RunSeconds(10);
    app.reset();
    EXPECT_THAT(devices->Notifications,
                ElementsAre(Pair("Hey, you got a new key!", remaining), Pair(_, DoubleNear(remaining - 10, 0.1))));
}

TEST_F(ThirdParty, ASharedPictureCarriesTheReferralLinkAndUnlocksTheEasterEgg) {
    LinkTwoAccounts();
    Boot();
    // Looks at the latest share on each call, so the same helper serves the screenshot and the
    // image after it.
    const auto sharedWidth = [&] {
        return Picture::DecodePng(Files::Read(devices->Shares.back().Files.at(0)), "shared").Width;
    };
    EasterEgg* egg = G::EasterEgg()->GetEasterEgg("egg");
    G::EasterEgg()->SetCurrentEasterEgg(egg);
    G::ThirdParty()->ShareSocial()->ShareScreenshotWithText("Look");
    Settle();
    const std::string file = Application::PersistentDataPath() / "ss.png";
    ASSERT_THAT(devices->Shares,
                ElementsAre(ShareRequest{
                    .Text = "Look https://narvelle.example?ref=B7", .Files = {file}, .MimeType = "image/png"}));
    EXPECT_EQ(sharedWidth(), Screen::Width());
    EXPECT_TRUE(egg->Bought());

    // Without accounts there is no referral link, and the text ends after the separating space.
    G::User()->Accounts().Clear();
    const Image* image = Make(R"(<Image name="image" sprite="checkbox-0"/>)")->GetComponent<Image>();
    G::ThirdParty()->ShareSocial()->ShareImageUIScreenshotWithText(image, "Box");
    EXPECT_EQ(devices->Shares.back().Text, "Box ");
    EXPECT_EQ(sharedWidth(), image->Sprite()->ToPicture().Width);
}

TEST_F(ThirdParty, ARewardedAdvertReportsOnceAndFailsWhenThereIsNone) {
    Boot();
    std::vector<AdResult> results;
    // The empty optional stands for no advert at hand and must come back as Failed. One result per
    // round also shows that no callback is dropped or doubled.
    for (const auto advert : {std::optional<AdResult>(), {AdResult::Skipped}, {AdResult::Finished}}) {
        devices->Advert = advert;
        G::ThirdParty()->Ads()->ShowRewardedAds([&](AdResult result) { results.push_back(result); });
    }
    EXPECT_THAT(results, ElementsAre(AdResult::Failed, AdResult::Skipped, AdResult::Finished));
}

}  // namespace
}  // namespace narvelle
