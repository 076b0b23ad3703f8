#pragma once

#include "content/records/CharacterRecords.h"
#include "content/records/EconomyRecords.h"
#include "content/records/MusicRecords.h"
#include "content/records/NewsRecords.h"
#include "content/records/PlayerSave.h"
#include "content/records/QuizRecords.h"
#include "content/records/StoryRecords.h"
#include "content/records/UserSave.h"

namespace narvelle {

/// Everything the player has done. A look-up gives the first matching row, and appends a new one when there is none.
/// Assigning another record to this one, as a restore does, leaves the rows at their addresses.
struct UserData : JsonRecord<UserData> {
    PlayerSave Player;
    UserSave User;
    RowList<StorySave> Stories;
    RowList<EpisodeSave> Episodes;
    RowList<ChapterSave> Chapters;
    RowList<ChapterChoiceSave> ChapterChoices;
    RowList<GlobalRewardSave> GlobalRewards;
    RowList<SubChapterSave> SubChapters;
    RowList<CharacterSave> Characters;
    RowList<VotingTicketSave> VotingTickets;
    RowList<CharacterVoteSave> CharacterVotes;
    RowList<ChapterCharacterVoteSave> ChapterCharacterVotes;
    /// What the server has not taken yet, kept from before it is sent: vote rows as they were sent, to go again before
    /// the next fetch replaces them, invitations, and one link or unlink for each social network.
    RowList<CharacterVoteSave> UnsentCharacterVotes;
    RowList<ChapterCharacterVoteSave> UnsentChapterCharacterVotes;
    std::vector<UnsentInvite> UnsentInvites;
    RowList<UnsentLink> UnsentLinks;
    RowList<ChapterQuizSave> ChapterQuizList;
    RowList<ChapterQuestionSave> ChapterQuestions;
    RowList<ExpressionSave> Expressions;
    RowList<StatisticSave> StatisticSaveList;
    RowList<InventorySave> Inventories;
    RowList<VideDialogueSave> VideDialogues;
    RowList<TrophySave> Trophies;
    RowList<NewsSave> News;
    RowList<TutorialSave> Tutorials;
    RowList<ActiveItemSave> ActiveItems;
    RowList<MusicAlbumSave> MusicAlbums;
    RowList<MusicSave> Musics;
    RowList<EasterEggSave> EasterEggs;
    std::string History = ".";  ///< the completed chapters, as in ".3.4.7."

    /// Drops each waiting row that could never go: one of a network that the game doesn't know, or doesn't link.
    void ReadJson(JsonValue json);

    StorySave* GetStorySave(int ID);
    EpisodeSave* GetEpisodeSave(int ID);
    ChapterSave* GetChapterSave(int ID);
    GlobalRewardSave* GetGlobalRewardSave(int ID);
    SubChapterSave* GetSubChapterSave(int ID);
    CharacterSave* GetCharacterSave(int ID);
    VotingTicketSave* GetVotingTicketSave(int ID);
    ChapterQuizSave* GetChapterQuizSave(int ID);
    ChapterQuestionSave* GetChapterQuestionSave(int ID);
    ExpressionSave* GetExpressionSave(int ID);
    InventorySave* GetInventorySave(int ID);
    TrophySave* GetTrophySave(int ID);
    NewsSave* GetNewsSave(int ID);
    TutorialSave* GetTutorialSave(int ID);
    ActiveItemSave* GetActiveItemSave(int ID);
    MusicAlbumSave* GetMusicAlbumSave(int ID);
    MusicSave* GetMusicSave(int ID);

    ChapterChoiceSave* GetChapterChoiceSave(int choiceNumber, int subChapterID);
    CharacterVoteSave* GetCharacterVoteSave(int CharacterID, int VoteID, int VotingPeriodeID);
    ChapterCharacterVoteSave* GetChapterCharacterVoteSave(int CharacterID, int ChapterID);
    StatisticSave* GetStatisticSave(const std::string& key);
    VideDialogueSave* GetVideDialogueSave(const std::string& ID, int choiceNumber);
    /// Only finds: null when there is no such row.
    VideDialogueSave* GetVideDialogueSave(int subChapterID, int choiceNumber);
    EasterEggSave* GetEasterEggSave(int ID);
    EasterEggSave* GetEasterEggSave(const std::string& code);

private:
    /// How many of the first vote rows a look-up has passed, giving each an id, since the list last changed all at
    /// once. A copy comes with other rows, so it starts again from the first.
    struct PassedVotes {
        PassedVotes() = default;
        PassedVotes(const PassedVotes&) {}
        PassedVotes& operator=(const PassedVotes&) {
            Rows = 0;
            return *this;
        }

        std::size_t Rows = 0;
        std::size_t Changes = 0;
    };

    PassedVotes _passedVotes;
};
BOOST_DESCRIBE_STRUCT(UserData, (),
                      (Player, User, Stories, Episodes, Chapters, ChapterChoices, GlobalRewards, SubChapters,
                       Characters, VotingTickets, CharacterVotes, ChapterCharacterVotes, UnsentCharacterVotes,
                       UnsentChapterCharacterVotes, UnsentInvites, UnsentLinks, ChapterQuizList, ChapterQuestions,
                       Expressions, StatisticSaveList, Inventories, VideDialogues, Trophies, News, Tutorials,
                       ActiveItems, MusicAlbums, Musics, EasterEggs, History))

}  // namespace narvelle
