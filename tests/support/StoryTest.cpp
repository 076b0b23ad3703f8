/*
 * Builds a small catalogue, starts the game on it and plays chapters through the engine's
 * managers. Relaunch publishes before it launches, so changes to the catalogue belong before that
 * call or Begin. Calls to three rating and voting services are held open until a test answers
 * them, while popup requests and error lines are gathered for it to check.
 */
#include "support/StoryTest.h"

#include "core/NotEnoughCurrency.h"
#include "core/engine/GameEngine.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"

namespace narvelle {

// The new wallet is built whole before it is assigned, so a wallet can also be added to itself.
Wallet& Wallet::operator+=(const Wallet& change) {
    return *this = {Exp + change.Exp, Money + change.Money, Keys + change.Keys, Coins + change.Coins};
}

std::ostream& operator<<(std::ostream& out, const Wallet& wallet) {
    return out << Format("{} exp, {} money, {} keys, {} coins", wallet.Exp, wallet.Money, wallet.Keys, wallet.Coins);
}

StoryTest::StoryTest() {
    using enum CurrencyType;
    startTime = DateTime(2030, 2, 10, 12);
    db.Player.InitialMoney = 100;
    db.Player.KeyGeneratorInterval = 3600;
    db.Inventories = {{.Id = kLantern}, {.Id = kRibbon}};
    // Both rows have the id 1, so the template that choice 1 names below stands for 2 experience
    // and 6 money together.
    db.RewardTemplates = {{.Id = 1, .ValueType = RewardType::Exp, .Value = 2},
                          {.Id = 1, .ValueType = RewardType::Money, .Value = 6}};
    db.Characters = {{.Id = 1, .FirstName = "Ada", .LastName = "Quill"},
                     {.Id = 2, .FirstName = "finn", .LastName = "Moor"},
                     {.Id = 3, .FirstName = "Élodie", .LastName = "Moor"}};

    db.Stories = {{.Id = 1, .ExpReward = 500, .MoneyReward = 1000}, {.Id = 2}};
    db.Episodes = {{.Id = 1, .Name = "Town-1", .StoryId = 1, .ExpReward = 5, .MoneyReward = 7},
                   {.Id = 2, .Name = "Town-2", .StoryId = 1, .ExpReward = 20, .MoneyReward = 30},
                   {.Id = 3, .Name = "Sky-1", .StoryId = 2}};
    db.EpisodeUnlockPrices = {{.EpisodeId = 2, .CurrencyType = Key, .Price = 2},
                              {.EpisodeId = 2, .CurrencyType = VadUzid, .Price = 15}};
    for (int id = 1; id <= 8; ++id) AddChapter(id, id <= 5 ? 1 : (id <= 7 ? 2 : 3));
    // The loop has made the sub-chapters 10, 20 and so on up to 80, so 11 to 13 are free for more
    // of chapter 1. The choices below belong to its sub-chapter 10.
    db.SubChapters.Add({.Id = 11, .ChapterId = 1, .CurrencyType = VadUzid, .Price = 4, .Type = SubChapterType::Bonus});
    db.SubChapters.Add({.Id = 12, .ChapterId = 1});
    db.SubChapters.Add({.Id = 13, .ChapterId = 1});
    db.ChapterChoices = {{.ChoiceNumber = 1,
                          .SubChapterId = 10,
                          .Price = 3,
                          .CurrencyType = VadUzid,
                          .InventoryId = kLantern,
                          .InventoryQty = 1,
                          .RewardTemplateId = 1},
                         {.ChoiceNumber = 2, .SubChapterId = 10, .InventoryId = kRibbon, .InventoryQty = 1}};

    // The service is what follows the last slash of the address. Keeping the shared pointer lets
    // Answer reply to the exchange long after this returns, and the order of arrival makes the
    // oldest call the first in its queue.
    server->Intercept = [this](const std::shared_ptr<HttpExchange>& exchange) {
        const std::string service = Strings::Split(exchange->Url, "/").back();
        const bool isOurs =
            service == kStoryRateService || service == kCharacterRateService || service == kCharacterVoteService;
        if (isOurs) _openCalls[service].push_back(exchange);
        return isOurs;
    };
}

void StoryTest::AddChapter(int id, int episodeID) {
    db.Chapters.Add({.Id = id,
                     .ExpReward = 10,
                     .MoneyReward = 20,
                     .UnlockCharacterGalleryExpReward = 3,
                     .UnlockCharacterGalleryMoneyReward = 4,
                     .EpisodeId = episodeID});
    db.ChapterUnlockPrices.Add({.ChapterId = id, .CurrencyType = CurrencyType::Key, .Price = 1});
    db.SubChapters.Add({.Id = id * 10, .ChapterId = id});
}

// The balances are set only after the start. A later Relaunch does not set them again.
void StoryTest::Begin() {
    Relaunch();
    G::Player()->SetKey(20);
    G::Player()->SetVadUzid(50);
}

void StoryTest::Relaunch() {
    Publish();
    Launch();
    // Cleared after Launch, so what was gathered from an earlier run does not count against this
    // one. The popup requests in `shortOf` are kept across starts.
    errorLines.clear();
    Service<Log>().OnLine.Subscribe(this, [this](LogLevel level, const std::string& line) {
        // The test driver logs the account at this level at every start.
        if (level == LogLevel::Error && !line.starts_with("USER #")) errorLines.push_back(line);
    });
    NotEnoughCurrency::OnPopupRequested().Subscribe(this, [this](CurrencyType type) { shortOf.push_back(type); });
    // An exception ends the test from within this helper, with the log as its message, whereas a
    // fatal assertion would only return to the caller.
    if (!app->RunUntil([] { return G::Engine()->Started(); })) throw std::runtime_error(LogText());
    // The fetches that follow the login stay unanswered.
    app->RunSeconds(1);
    // Without this, index 0 in Answer could be a call from the login instead of the first one that
    // the test causes.
    _openCalls.clear();
}

// Choices come after the unlocking because Pick works on the current chapter. The sub-chapters are
// counted once, after the choices, and only the last completion may report the chapter's end: with
// three left, the results must be false, false, true. A failed assertion leaves Play before the
// reset, but the calling test goes on.
void StoryTest::Play(int chapterID, const std::vector<int>& choices) {
    SCOPED_TRACE(Format("chapter {}", chapterID));
    ASSERT_TRUE(G::Chapter()->UnlockChapter(chapterID, 0, false));
    for (int number : choices) ASSERT_TRUE(Pick(number));
    for (int left = GetChapter(chapterID)->CalcNumOfSubChapter(); left > 0; --left) {
        ASSERT_TRUE(G::Chapter()->StartChapter(chapterID));
        ASSERT_EQ(G::Chapter()->CompleteChapter(), left == 1);
    }
    GetChapter(chapterID)->Reset();
}

bool StoryTest::Pick(int choiceNumber) {
    const SubChapter* subChapter = G::Chapter()->CurrentChapter()->CurrentSubChapter();
    // For choice 1 of sub-chapter 10 the second argument is "sc10choiceNumber1".
    return G::Chapter()->ChooseChoice(subChapter->GetChapterChoice(choiceNumber),
                                      Format("sc{}choiceNumber{}", subChapter->ID(), choiceNumber), 1);
}

std::string StoryTest::Answer(const std::string& service, const std::string& reply, std::size_t later) {
    auto& calls = _openCalls[service];
    if (calls.size() <= later) throw std::runtime_error("No such call of " + service + " is open.");
    // A copy of the pointer, since the erasure destroys the one in the queue. With two calls open,
    // a `later` of 1 answers the newer and leaves the older at index 0.
    const auto call = calls[later];
    calls.erase(calls.begin() + static_cast<std::ptrdiff_t>(later));
    call->Reply(200, reply);
    // Gives the game a few frames with the reply before the test looks at the outcome.
    app->RunFrames(5);
    return *call->PostBody;
}

Wallet StoryTest::Balances() {
    const PlayerManager& player = *G::Player();
    // The values follow the order of the wallet's fields. Braces do not turn an integer variable
    // into a double by themselves, hence the cast.
    return {player.TotalExp(), player.Money(), static_cast<double>(player.Key()), player.VadUzid()};
}

}  // namespace narvelle
