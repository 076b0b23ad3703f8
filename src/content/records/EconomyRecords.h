#pragma once

#include "content/records/CurrencyType.h"
#include "content/records/Record.h"
#include "content/records/RewardType.h"

// The database and save rows of the economy and the player's progress.
namespace narvelle {

enum class RequirementType { Expression = 1, Key };
BOOST_DESCRIBE_ENUM(RequirementType, Expression, Key)

/// The prices, rewards and rates that are the same throughout the game.
struct PlayerDB : JsonRecord<PlayerDB> {
    double InitialMoney = 0;
    double RecruitExpReward = 0;
    double RecruitCashReward = 0;
    double UnlockSpecialExpressionCost = 0;
    double UnlockSpecialExpressionExpReward = 0;
    double ApplyOwnAvatarCost = 0;
    double ApplyOwnAvatarExpReward = 0;
    double FreeChoiceExpReward = 0;
    double Cost5ChoiceExpReward = 0;
    double Cost15ChoiceExpReward = 0;
    double VoteExpReward = 0;
    double VoteCashReward = 0;
    double Finish1ChapterExpReward = 0;
    double Finish1ChapterCashReward = 0;
    double Finish1EpisodeExpReward = 0;
    double Finish1EpisodeCashReward = 0;
    double Finish1SessionExpReward = 0;
    double Finish1SessionCashReward = 0;
    double UnlockBonusChapterCost = 0;
    double UnlockBonusChapterExpReward = 0;
    double LevelUpKeyReward = 0;
    double LevelUpCashReward = 0;
    std::int64_t KeyGeneratorInterval = 0;  ///< seconds
    int KeyGeneratorValue = 0;
    int KeyGeneratorMaxValue = 0;
    double Level2ExpRequired = 0;
    double Level5ExpRequired = 0;
    double Level10ExpRequired = 0;
    double Level20ExpRequired = 0;
    double Level50ExpRequired = 0;
    double Level100ExpRequired = 0;
    int InventoryToPlatinumKeyRequired = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerDB, (),
                      (InitialMoney, RecruitExpReward, RecruitCashReward, UnlockSpecialExpressionCost,
                       UnlockSpecialExpressionExpReward, ApplyOwnAvatarCost, ApplyOwnAvatarExpReward,
                       FreeChoiceExpReward, Cost5ChoiceExpReward, Cost15ChoiceExpReward, VoteExpReward, VoteCashReward,
                       Finish1ChapterExpReward, Finish1ChapterCashReward, Finish1EpisodeExpReward,
                       Finish1EpisodeCashReward, Finish1SessionExpReward, Finish1SessionCashReward,
                       UnlockBonusChapterCost, UnlockBonusChapterExpReward, LevelUpKeyReward, LevelUpCashReward,
                       KeyGeneratorInterval, KeyGeneratorValue, KeyGeneratorMaxValue, Level2ExpRequired,
                       Level5ExpRequired, Level10ExpRequired, Level20ExpRequired, Level50ExpRequired,
                       Level100ExpRequired, InventoryToPlatinumKeyRequired))

/// What it takes to reach the level `Id`, and its reward.
struct PlayerLevelDB : JsonRecord<PlayerLevelDB> {
    int Id = 0;
    std::string Trigger;
    int RewardTemplateId = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerLevelDB, (), (Id, Trigger, RewardTemplateId))

/// One requirement; the rows of one `Id` form a template.
struct RequirementTemplateDB : JsonRecord<RequirementTemplateDB> {
    int Id = 0;
    std::string Name;
    RequirementType Type{};
    std::string Value;
};
BOOST_DESCRIBE_STRUCT(RequirementTemplateDB, (), (Id, Name, Type, Value))

/// One reward; the rows of one `Id` form a template.
struct RewardTemplateDB : JsonRecord<RewardTemplateDB> {
    int Id = 0;
    std::string Name;
    RewardType ValueType = RewardType::None;
    double Value = 0;
};
BOOST_DESCRIBE_STRUCT(RewardTemplateDB, (), (Id, Name, ValueType, Value))

/// A reward that can be claimed once its requirements are met.
struct GlobalRewardDB : JsonRecord<GlobalRewardDB> {
    int Id = 0;
    std::string Name;
    int RequirementTemplateId = 0;
    int RewardTemplateId = 0;
    std::string BackgroundImage;
    std::string Description;
};
BOOST_DESCRIBE_STRUCT(GlobalRewardDB, (),
                      (Id, Name, RequirementTemplateId, RewardTemplateId, BackgroundImage, Description))

struct GlobalRewardSave : JsonRecord<GlobalRewardSave> {
    int Id = 0;
    bool Completed = false;
};
BOOST_DESCRIBE_STRUCT(GlobalRewardSave, (), (Id, Completed))

/// A shop offer. Its price and reward give way to a discount's while that discount runs.
struct GameItemDB : JsonRecord<GameItemDB> {
    int Id = 0;
    std::string Name;
    double Price = 0;
    narvelle::CurrencyType CurrencyType = narvelle::CurrencyType::None;
    double Value = 0;
    RewardType ValueType = RewardType::None;
    std::string ImageName;
};
BOOST_DESCRIBE_STRUCT(GameItemDB, (), (Id, Name, Price, CurrencyType, Value, ValueType, ImageName))

/// A shop offer's terms for a limited time.
struct GameItemDiscountDB : JsonRecord<GameItemDiscountDB> {
    int Id = 0;
    std::string Name;
    double Price = 0;
    narvelle::CurrencyType CurrencyType = narvelle::CurrencyType::None;
    double Value = 0;
    RewardType ValueType = RewardType::None;
    std::string StartTime;  ///< see kContentTimePattern
    std::string EndTime;
    int GameItemId = 0;
};
BOOST_DESCRIBE_STRUCT(GameItemDiscountDB, (),
                      (Id, Name, Price, CurrencyType, Value, ValueType, StartTime, EndTime, GameItemId))

/// A collectable item.
struct InventoryDB : JsonRecord<InventoryDB> {
    int Id = 0;
    std::string Name;
    std::string ImageName;
};
BOOST_DESCRIBE_STRUCT(InventoryDB, (), (Id, Name, ImageName))

struct InventorySave : JsonRecord<InventorySave> {
    int Id = 0;
    double Value = 0;
};
BOOST_DESCRIBE_STRUCT(InventorySave, (), (Id, Value))

/// A trophy, unlocked when its expression reaches the target value.
struct TrophyDB : JsonRecord<TrophyDB> {
    int Id = 0;
    std::string Name;
    std::string Description;
    std::string ImageName;
    std::string Expression;
    int TargetValue = 0;
    int InventoryId = 0;
    double ExpReward = 0;
    double PlatinumKeyReward = 0;
    double TimeTravelReward = 0;
};
BOOST_DESCRIBE_STRUCT(TrophyDB, (),
                      (Id, Name, Description, ImageName, Expression, TargetValue, InventoryId, ExpReward,
                       PlatinumKeyReward, TimeTravelReward))

struct TrophySave : JsonRecord<TrophySave> {
    int Id = 0;
    bool Unlocked = false;
    bool Claimed = false;
};
BOOST_DESCRIBE_STRUCT(TrophySave, (), (Id, Unlocked, Claimed))

/// A tutorial and the expressions that start and complete it.
struct TutorialDB : JsonRecord<TutorialDB> {
    int Id = 0;
    std::string Name;
    std::string Description;
    std::string TriggerExpression;
    std::string TriggerTargetValue;
    std::string CompleteExpression;
    std::string CompleteTargetValue;
};
BOOST_DESCRIBE_STRUCT(TutorialDB, (),
                      (Id, Name, Description, TriggerExpression, TriggerTargetValue, CompleteExpression,
                       CompleteTargetValue))

struct TutorialSave : JsonRecord<TutorialSave> {
    int Id = 0;
    bool Started = false;
    bool Completed = false;
};
BOOST_DESCRIBE_STRUCT(TutorialSave, (), (Id, Started, Completed))

/// An item that works for a limited time.
struct ActiveItemDB : JsonRecord<ActiveItemDB> {
    int Id = 0;
    std::string Name;
    double Duration = 0;
    std::string Trigger;
    double Price = 0;
    narvelle::CurrencyType CurrencyType = narvelle::CurrencyType::None;
    std::string EventHandler;
};
BOOST_DESCRIBE_STRUCT(ActiveItemDB, (), (Id, Name, Duration, Trigger, Price, CurrencyType, EventHandler))

struct ActiveItemSave : JsonRecord<ActiveItemSave> {
    int Id = 0;
    bool Activated = false;
    std::int64_t StartTicks = 0;
    std::int64_t EndTicks = 0;
    bool Completed = false;
};
BOOST_DESCRIBE_STRUCT(ActiveItemSave, (), (Id, Activated, StartTicks, EndTicks, Completed))

/// A named counter. Its key is matched ignoring case.
struct StatisticSave : JsonRecord<StatisticSave> {
    std::string Key;
    double Value = 0;

    RowKey Identity() const { return RowKey::IgnoringCase(Key); }
};
BOOST_DESCRIBE_STRUCT(StatisticSave, (), (Key, Value))

/// A secret that a dialogue script declared. Its code is matched ignoring case.
struct EasterEggSave : JsonRecord<EasterEggSave> {
    int Id = 0;
    std::string Code;
    std::string Name;
    narvelle::CurrencyType CurrencyType = narvelle::CurrencyType::None;
    double Price = 0;
    bool Bought = false;
    int RewardTemplateId = 0;

    RowKey Identity() const { return RowKey::IgnoringCase(Code); }
};
BOOST_DESCRIBE_STRUCT(EasterEggSave, (), (Id, Code, Name, CurrencyType, Price, Bought, RewardTemplateId))

}  // namespace narvelle
