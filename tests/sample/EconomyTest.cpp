/*
 * Simulates a new player's money, keys and experience through the first episode, using the packed
 * game database. The constructor fills the purse and then, in database order, unlocks and plays
 * the chapters, so what one chapter earns can pay for the next. The test runs the two extremes of
 * income: the least must be enough to finish, and the most must still leave some choice
 * unaffordable.
 */
#include <gmock/gmock.h>

#include "content/records/PlayerSave.h"
#include "platform/base/Strings.h"
#include "sample/Sample.h"

namespace narvelle::sample {
namespace {

/// A new player's purse through the first episode, with no waiting for keys and no visit to the shop.
class FirstSitting {
public:
    /// Whether choices and new characters pay too. Without them the income is the least possible; with all of them,
    /// also those that exclude each other, it is more than anyone can get.
    enum class Income { Least, Most };

    explicit FirstSitting(Income income) : _income(income) {
        _purse[CurrencyType::Money] = _database.Player.InitialMoney;
        _purse[CurrencyType::Key] = PlayerSave().Key;
        for (const ChapterDB& chapter : _database.Chapters) {
            if (chapter.EpisodeId == 1 && Unlock(chapter)) Play(chapter);
        }
    }

    int ChaptersPlayed = 0;
    int ChoicesBought = 0;
    int ChoicesTooDear = 0;

private:
    // Takes the price only if the purse covers it in full. A currency not held yet counts as 0, so
    // a price of 0 passes and anything higher fails.
    bool Pay(CurrencyType currency, double price) {
        if (_purse[currency] < price) return false;
        _purse[currency] -= price;
        return true;
    }

    bool Unlock(const ChapterDB& chapter) {
        const auto price =
            std::ranges::find(_database.ChapterUnlockPrices, chapter.Id, &ChapterUnlockPriceDB::ChapterId);
        return Pay(price->CurrencyType, price->Price);
    }

    /// Buys every priced choice that the purse allows.
    void Play(const ChapterDB& chapter) {
        // Collects the rewards of choices that were too dear as well, which keeps the Most income
        // an upper bound.
        std::vector<int> rewards;
        for (const SubChapterDB& part : _database.SubChapters) {
            if (part.ChapterId != chapter.Id || part.Type == SubChapterType::Bonus) continue;
            for (const ChapterChoiceDB& choice : _database.ChapterChoices) {
                if (choice.SubChapterId != part.Id) continue;
                if (choice.Price > 0) ++(Pay(choice.CurrencyType, choice.Price) ? ChoicesBought : ChoicesTooDear);
                rewards.push_back(choice.RewardTemplateId);
            }
        }

        ++ChaptersPlayed;
        // Paid after the choices, so a chapter's own reward cannot buy anything within that
        // chapter.
        Earn(RewardType::Money, chapter.MoneyReward);
        Earn(RewardType::Exp, chapter.ExpReward);
        if (_income == Income::Least) return;
        for (const int id : rewards) EarnTemplate(id);
        for (const ChapterCharacterDB& row : _database.ChapterCharacters) {
            if (row.ChapterId != chapter.Id) continue;
            Earn(RewardType::Money, chapter.UnlockCharacterGalleryMoneyReward);
            Earn(RewardType::Exp, chapter.UnlockCharacterGalleryExpReward);
        }
    }

    void EarnTemplate(int id) {
        for (const RewardTemplateDB& reward : _database.RewardTemplates) {
            if (reward.Id == id) Earn(reward.ValueType, reward.Value);
        }
    }

    void Earn(RewardType type, double amount) {
        // Dropping "Free" lets a free variant of a reward land in the plain currency's purse. A
        // reward type with no matching currency adds nothing.
        const auto currency = Parse<CurrencyType>(Strings::Replace(ToText(type), "Free", ""));
        if (currency) _purse[*currency] += amount;
        if (type != RewardType::Exp) return;
        for (const PlayerLevelDB& level : _database.PlayerLevels) {
            const double needed = Parse<double>(Strings::Cut(level.Trigger, ">=").second).value();
            // The level is compared first because Pay takes the experience as soon as it succeeds.
            // Levelling up spends what it needs: with 250 and triggers of 100 and then 120, the
            // player rises twice and keeps 30.
            if (level.Id != _level + 1 || !Pay(CurrencyType::Exp, needed)) continue;
            // Raised before the reward is paid, since a reward of experience comes back into Earn
            // and must look for the level after this one.
            ++_level;
            EarnTemplate(level.RewardTemplateId);
        }
    }

    const GameDB _database = PackedDatabase();
    Income _income;
    std::map<CurrencyType, double> _purse;
    int _level = 1;
};

TEST(SampleEconomy, ANewPlayerFinishesTheFirstEpisodeAndAffordsSomePricedChoicesButNotAll) {
    // This player spends on choices whenever possible, so reaching six chapters shows that such
    // spending does not block a later unlock.
    const FirstSitting poorest(FirstSitting::Income::Least);
    EXPECT_EQ(poorest.ChaptersPlayed, 6);
    EXPECT_GT(poorest.ChoicesBought, 0);
    EXPECT_GT(FirstSitting(FirstSitting::Income::Most).ChoicesTooDear, 0);
}

}  // namespace
}  // namespace narvelle::sample
