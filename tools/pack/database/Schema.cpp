#include "pack/database/Schema.h"

namespace narvelle::pack {

const std::vector<TableSchema>& Schema() {
using enum FieldKind;
using Members = decltype(FieldSchema::Enumerators);
static const Members kCurrencyType = {{"None", 0}, {"Money", 1}, {"VadUzid", 2}, {"Key", 3}, {"Exp", 4}, {"RealCash", 5}, {"PlatinumKey", 6}, {"Icon", 7}, {"FreeKey", 8}, {"FreeVadUzid", 9}};
static const Members kRewardType = {{"None", 0}, {"VadUzid", 1}, {"Key", 2}, {"Exp", 3}, {"Money", 4}, {"FreeKey", 5}, {"VotingTicket", 6}, {"PlatinumKey", 7}, {"Inventory", 8}, {"TimeTravel", 9}, {"FreeVadUzid", 10}, {"Last", 11}};
static const Members kRequirementType = {{"Expression", 1}, {"Key", 2}};
static const Members kEpisodeType = {{"Regular", 0}, {"Bonus", 1}};
static const Members kSubChapterType = {{"Normal", 0}, {"Bonus", 1}};
static const Members kCharType = {{"Unknown", 0}, {"Fire", 1}, {"Nature", 2}, {"Nebula", 3}, {"Sun", 4}, {"Water", 5}};
static const Members kExpressionType = {{"Default", 0}, {"Normal", 1}, {"Inventory", 2}};
static const Members kQuizDifficult = {{"None", 0}, {"Easy", 1}, {"Medium", 2}, {"Hard", 3}};
static const Members kNewsType = {{"None", 0}, {"Normal", 1}, {"Maintenance", 2}};
static const std::vector<TableSchema> kTables = {
{"Player", true, {{"InitialMoney", Number}, {"RecruitExpReward", Number}, {"RecruitCashReward", Number}, {"UnlockSpecialExpressionCost", Number}, {"UnlockSpecialExpressionExpReward", Number}, {"ApplyOwnAvatarCost", Number}, {"ApplyOwnAvatarExpReward", Number}, {"FreeChoiceExpReward", Number}, {"Cost5ChoiceExpReward", Number}, {"Cost15ChoiceExpReward", Number}, {"VoteExpReward", Number}, {"VoteCashReward", Number}, {"Finish1ChapterExpReward", Number}, {"Finish1ChapterCashReward", Number}, {"Finish1EpisodeExpReward", Number}, {"Finish1EpisodeCashReward", Number}, {"Finish1SessionExpReward", Number}, {"Finish1SessionCashReward", Number}, {"UnlockBonusChapterCost", Number}, {"UnlockBonusChapterExpReward", Number}, {"LevelUpKeyReward", Number}, {"LevelUpCashReward", Number}, {"KeyGeneratorInterval", Long}, {"KeyGeneratorValue", Int}, {"KeyGeneratorMaxValue", Int}, {"Level2ExpRequired", Number}, {"Level5ExpRequired", Number}, {"Level10ExpRequired", Number}, {"Level20ExpRequired", Number}, {"Level50ExpRequired", Number}, {"Level100ExpRequired", Number}, {"InventoryToPlatinumKeyRequired", Int}}},
{"Question", true, {{"Point", Number}, {"MaxCombo", Int}}},
{"PlayerLevels", false, {{"Id", Int}, {"Trigger", Text}, {"RewardTemplateId", Int}}},
{"Stories", false, {{"Id", Int}, {"Name", Text}, {"ImageName", Text}, {"HeaderImageName", Text}, {"ExpReward", Number}, {"MoneyReward", Number}, {"Synopsis", Text}, {"StartTime", Text}, {"StartTimeLabel", Text}, {"IsAvailable", Bool}}},
{"Episodes", false, {{"Id", Int}, {"Name", Text}, {"StoryId", Int}, {"EpisodeType", Enumeration, kEpisodeType}, {"ExpReward", Number}, {"MoneyReward", Number}, {"ImageName", Text}, {"IsAvailable", Bool}}},
{"EpisodeUnlockPrices", false, {{"EpisodeId", Int}, {"CurrencyType", Enumeration, kCurrencyType}, {"Price", Number}}},
{"Chapters", false, {{"Id", Int}, {"Name", Text}, {"ImageName", Text}, {"ExpReward", Number}, {"MoneyReward", Number}, {"UnlockCharacterGalleryExpReward", Number}, {"UnlockCharacterGalleryMoneyReward", Number}, {"PlatinumKeyReward", Number}, {"PlatinumKeyReceivedExpReward", Number}, {"PlatinumKeyReceivedMoneyReward", Number}, {"NumOfInventory", Int}, {"EpisodeId", Int}, {"PrefabFile", Text}, {"Quote", Text}, {"IsAvailable", Bool}}},
{"ChapterUnlockPrices", false, {{"ChapterId", Int}, {"CurrencyType", Enumeration, kCurrencyType}, {"Price", Number}}},
{"ChapterChoices", false, {{"ChoiceNumber", Int}, {"SubChapterId", Int}, {"Price", Number}, {"CurrencyType", Enumeration, kCurrencyType}, {"InventoryId", Int}, {"InventoryQty", Number}, {"RewardTemplateId", Int}}},
{"RequirementTemplates", false, {{"Id", Int}, {"Name", Text}, {"Type", Enumeration, kRequirementType}, {"Value", Text}}},
{"RewardTemplates", false, {{"Id", Int}, {"Name", Text}, {"ValueType", Enumeration, kRewardType}, {"Value", Number}}},
{"GlobalRewards", false, {{"Id", Int}, {"Name", Text}, {"RequirementTemplateId", Int}, {"RewardTemplateId", Int}, {"BackgroundImage", Text}, {"Description", Text}}},
{"SubChapters", false, {{"Id", Int}, {"Name", Text}, {"ChapterId", Int}, {"DialogueFile", Text}, {"CurrencyType", Enumeration, kCurrencyType}, {"Price", Number}, {"Type", Enumeration, kSubChapterType}}},
{"ChapterQuizList", false, {{"Id", Int}, {"Name", Text}, {"Difficult", Enumeration, kQuizDifficult}, {"ImageName", Text}, {"QuizRewardTemplateId", Int}, {"ChapterId", Int}, {"CurrencyType", Enumeration, kCurrencyType}, {"Price", Number}}},
{"ChapterQuestions", false, {{"Id", Int}, {"Name", Text}, {"Question", Text}, {"ImageName", Text}, {"Duration", Number}, {"CheckPoint", Bool}, {"ChapterQuizId", Int}}},
{"ChapterQuestionAnswers", false, {{"Id", Int}, {"Name", Text}, {"Answer", Text}, {"AnswerNumber", Int}, {"CorrectAnswer", Bool}, {"ChapterQuestionId", Int}}},
{"Characters", false, {{"Id", Int}, {"FirstName", Text}, {"LastName", Text}, {"Description", Text}, {"Type", Enumeration, kCharType}}},
{"ChapterCharacters", false, {{"ChapterId", Int}, {"CharacterId", Int}}},
{"CharacterCircles", false, {{"Id", Int}, {"Color", Text}, {"Icon", Text}}},
{"Expressions", false, {{"Id", Int}, {"Name", Text}, {"CharId", Int}, {"AppearanceId", Int}, {"BundleName", Text}, {"AssetName", Text}, {"ChapterId", Int}, {"Price", Number}, {"CurrencyType", Enumeration, kCurrencyType}}},
{"ExpressionPrices", false, {{"ExpressionType", Enumeration, kExpressionType}, {"CurrencyType", Enumeration, kCurrencyType}, {"Price", Number}}},
{"Votes", false, {{"Id", Int}, {"Name", Text}, {"Title", Text}, {"Description", Text}}},
{"VotingTickets", false, {{"Id", Int}, {"Name", Text}, {"Price", Number}, {"CurrencyType", Enumeration, kCurrencyType}, {"NumOfVote", Int}}},
{"VotingPeriodes", false, {{"Id", Int}, {"Name", Text}, {"StartTime", Text}, {"EndTime", Text}}},
{"GameItems", false, {{"Id", Int}, {"Name", Text}, {"Price", Number}, {"CurrencyType", Enumeration, kCurrencyType}, {"Value", Number}, {"ValueType", Enumeration, kRewardType}, {"ImageName", Text}}},
{"GameItemDiscounts", false, {{"Id", Int}, {"Name", Text}, {"Price", Number}, {"CurrencyType", Enumeration, kCurrencyType}, {"Value", Number}, {"ValueType", Enumeration, kRewardType}, {"StartTime", Text}, {"EndTime", Text}, {"GameItemId", Int}}},
{"Inventories", false, {{"Id", Int}, {"Name", Text}, {"ImageName", Text}}},
{"Trophies", false, {{"Id", Int}, {"Name", Text}, {"Description", Text}, {"ImageName", Text}, {"Expression", Text}, {"TargetValue", Int}, {"InventoryId", Int}, {"ExpReward", Number}, {"PlatinumKeyReward", Number}, {"TimeTravelReward", Number}}},
{"StoryBackgrounds", false, {{"Id", Int}, {"Name", Text}, {"Image", Text}, {"Description", Text}, {"Year", Int}, {"StoryId", Int}}},
{"News", false, {{"Id", Int}, {"Title", Text}, {"Type", Enumeration, kNewsType}, {"SubTitle", Text}, {"Content", Text}, {"CharImageName", Text}, {"BackgroundImageName", Text}, {"ShowTimer", Bool}, {"TimerTitle", Text}, {"Action", Text}, {"StartTime", Text}, {"EndTime", Text}}},
{"Languages", false, {{"Code", Text}, {"Name", Text}, {"ResourceName", Text}}},
{"Tutorials", false, {{"Id", Int}, {"Name", Text}, {"Description", Text}, {"TriggerExpression", Text}, {"TriggerTargetValue", Text}, {"CompleteExpression", Text}, {"CompleteTargetValue", Text}}},
{"ActiveItems", false, {{"Id", Int}, {"Name", Text}, {"Duration", Number}, {"Trigger", Text}, {"Price", Number}, {"CurrencyType", Enumeration, kCurrencyType}, {"EventHandler", Text}}},
{"MusicAlbums", false, {{"Id", Int}, {"Name", Text}, {"Description", Text}, {"ImageName", Text}, {"Price", Number}, {"CurrencyType", Enumeration, kCurrencyType}}},
{"Musics", false, {{"Id", Int}, {"Artist", Text}, {"Title", Text}, {"ImageName", Text}, {"MusicName", Text}, {"MusicAlbumId", Int}}},
};
return kTables;
}

}  // namespace narvelle::pack
