/*
 * Gathers the content in one struct: single records for what exists once, and a `RowList` for each
 * kind of row. Rows refer to one another by number, not by pointer, so a reader looks the number
 * up in the other table. The description list at the end decides which fields `ToString` visits,
 * and in which order.
 */
#pragma once

#include "content/records/CharacterRecords.h"
#include "content/records/EconomyRecords.h"
#include "content/records/LanguageDB.h"
#include "content/records/MusicRecords.h"
#include "content/records/NewsRecords.h"
#include "content/records/QuizRecords.h"
#include "content/records/StoryRecords.h"

namespace narvelle {

/// The game database: every number, name, price and date of the content. It is read once per start and never written.
struct GameDB {
    PlayerDB Player;
    QuestionDB Question;
    RowList<PlayerLevelDB> PlayerLevels;
    RowList<StoryDB> Stories;
    RowList<EpisodeDB> Episodes;
    RowList<EpisodeUnlockPriceDB> EpisodeUnlockPrices;
    RowList<ChapterDB> Chapters;
    RowList<ChapterUnlockPriceDB> ChapterUnlockPrices;
    RowList<ChapterChoiceDB> ChapterChoices;
    // Rows that share an `Id` belong together, so an `Id` here stands for a group and not for one
    // row.
    RowList<RequirementTemplateDB> RequirementTemplates;
    // Grouped by `Id` in the same way. Levels and global rewards point here through
    // `RewardTemplateId`.
    RowList<RewardTemplateDB> RewardTemplates;
    RowList<GlobalRewardDB> GlobalRewards;
    RowList<SubChapterDB> SubChapters;
    RowList<ChapterQuizDB> ChapterQuizList;
    RowList<ChapterQuestionDB> ChapterQuestions;
    RowList<ChapterQuestionAnswerDB> ChapterQuestionAnswers;
    RowList<CharacterDB> Characters;
    RowList<ChapterCharacterDB> ChapterCharacters;
    RowList<CharacterCircleDB> CharacterCircles;
    RowList<ExpressionDB> Expressions;
    // Identified by the expression type, not by an `Id`: the row for Normal has the identity 1.
    RowList<ExpressionPriceDB> ExpressionPrices;
    RowList<VoteDB> Votes;
    RowList<VotingTicketDB> VotingTickets;
    RowList<VotingPeriodeDB> VotingPeriodes;
    RowList<GameItemDB> GameItems;
    // `GameItemId` ties a row to its offer in `GameItems`; the row's own `Id` numbers the
    // discount.
    RowList<GameItemDiscountDB> GameItemDiscounts;
    RowList<InventoryDB> Inventories;
    RowList<TrophyDB> Trophies;
    RowList<StoryBackgroundDB> StoryBackgrounds;
    RowList<NewsDB> News;
    // Identified by `Code` ignoring case, so "en" and "EN" are the same row.
    RowList<LanguageDB> Languages;
    RowList<TutorialDB> Tutorials;
    RowList<ActiveItemDB> ActiveItems;
    RowList<MusicAlbumDB> MusicAlbums;
    RowList<MusicDB> Musics;

    /// A listing for the log, one row a line.
    std::string ToString() const;
};
// A new table has to be named here too, or `ToString` leaves it out.
BOOST_DESCRIBE_STRUCT(GameDB, (),
                      (Player, Question, PlayerLevels, Stories, Episodes, EpisodeUnlockPrices, Chapters,
                       ChapterUnlockPrices, ChapterChoices, RequirementTemplates, RewardTemplates, GlobalRewards,
                       SubChapters, ChapterQuizList, ChapterQuestions, ChapterQuestionAnswers, Characters,
                       ChapterCharacters, CharacterCircles, Expressions, ExpressionPrices, Votes, VotingTickets,
                       VotingPeriodes, GameItems, GameItemDiscounts, Inventories, Trophies, StoryBackgrounds, News,
                       Languages, Tutorials, ActiveItems, MusicAlbums, Musics))

}  // namespace narvelle
