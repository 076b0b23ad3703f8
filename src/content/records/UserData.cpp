/*
 * Loads the player's save, cleans its waiting lists and finds or makes the rows in it. Reading
 * fills the fields first and only then drops the waiting invitations and links that could never be
 * sent. Most look-ups append a missing row, so asking for one can change the save, and what a
 * caller writes through the returned pointer goes into the list itself. The vote look-up also
 * repairs missing ids and remembers how far it has come between calls. The reflection tables at
 * the end expose the records and the look-ups by name.
 */
#include "content/records/UserData.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

// Takes the type as a name or as a number: "Google" and 1 both give Google. A name or number that
// matches no enumerator leaves the type empty, which UserData::ReadJson later uses to drop the
// row. A key that is absent leaves its member unchanged.
void UnsentInvite::ReadJson(JsonValue json) {
    if (const auto type = json.Find("AccountType")) {
        AccountType = type->IsNumber() ? FindEnumerator<SocialAccountType>(type->AsInteger())
                                       : FindEnumerator<SocialAccountType>(type->AsString());
    }
    if (const auto ids = json.Find("AccountIdList")) Json::Read(*ids, AccountIdList);
}

// Writes the name whatever form was read, so a type that was loaded as 1 is stored as "Google" the
// next time.
void UnsentInvite::WriteJson(JsonWriter& writer) const {
    writer.BeginObject();
    writer.Key("AccountType");
    writer.String(ToText(AccountType));
    writer.Key("AccountIdList");
    Json::Write(writer, AccountIdList);
    writer.EndObject();
}

void UserData::ReadJson(JsonValue json) {
    Json::ReadFields(json, Json::FieldsOf<UserData>(), this);
    // Each would wait for as long as the save lives: the server refuses such an invitation, and such a link never goes.
    std::erase_if(UnsentInvites, [](const UnsentInvite& row) {
        // Only an unknown network counts here. An invitation for Apple stays, though a link for
        // Apple is dropped below.
        if (row.AccountType) return false;
        Log::Warning("A waiting invitation for a network that the game doesn't know is dropped : {}", row);
        return true;
    });
    const auto isNeverLinked = [](const UnsentLink& row) {
        // Nothing links an account of Apple's.
        const auto type = FindEnumerator<SocialAccountType>(row.AccountType);
        // An unknown name is tested first, since the enumerator may be read only when there is
        // one. Facebook and Google links stay.
        return !type || *type == SocialAccountType::Apple;
    };
    // Searches afresh after each removal, because the pointer to a removed row can't be used to go
    // on. Each pass removes one row, so the loop ends.
    while (const UnsentLink* row = UnsentLinks.FindIf(isNeverLinked)) {
        // Logged before the removal, while the row still exists.
        Log::Warning("A waiting link for '{}', which the game never links, is dropped : {}", row->AccountType, *row);
        UnsentLinks.Remove(row);
    }
}

// This and the look-ups below pass a row with only its Id set, and the other members take their
// defaults. GetChapterSave(12) on an empty list thus appends chapter 12 with rank 1 and the
// history ".".
StorySave* UserData::GetStorySave(int ID) { return Stories.FindOrAdd({.Id = ID}); }
EpisodeSave* UserData::GetEpisodeSave(int ID) { return Episodes.FindOrAdd({.Id = ID}); }
ChapterSave* UserData::GetChapterSave(int ID) { return Chapters.FindOrAdd({.Id = ID}); }
GlobalRewardSave* UserData::GetGlobalRewardSave(int ID) { return GlobalRewards.FindOrAdd({.Id = ID}); }
SubChapterSave* UserData::GetSubChapterSave(int ID) { return SubChapters.FindOrAdd({.Id = ID}); }
CharacterSave* UserData::GetCharacterSave(int ID) { return Characters.FindOrAdd({.Id = ID}); }
VotingTicketSave* UserData::GetVotingTicketSave(int ID) { return VotingTickets.FindOrAdd({.Id = ID}); }
ChapterQuizSave* UserData::GetChapterQuizSave(int ID) { return ChapterQuizList.FindOrAdd({.Id = ID}); }
ChapterQuestionSave* UserData::GetChapterQuestionSave(int ID) { return ChapterQuestions.FindOrAdd({.Id = ID}); }
ExpressionSave* UserData::GetExpressionSave(int ID) { return Expressions.FindOrAdd({.Id = ID}); }
InventorySave* UserData::GetInventorySave(int ID) { return Inventories.FindOrAdd({.Id = ID}); }
TrophySave* UserData::GetTrophySave(int ID) { return Trophies.FindOrAdd({.Id = ID}); }
NewsSave* UserData::GetNewsSave(int ID) { return News.FindOrAdd({.Id = ID}); }
TutorialSave* UserData::GetTutorialSave(int ID) { return Tutorials.FindOrAdd({.Id = ID}); }
ActiveItemSave* UserData::GetActiveItemSave(int ID) { return ActiveItems.FindOrAdd({.Id = ID}); }
MusicAlbumSave* UserData::GetMusicAlbumSave(int ID) { return MusicAlbums.FindOrAdd({.Id = ID}); }
MusicSave* UserData::GetMusicSave(int ID) { return Musics.FindOrAdd({.Id = ID}); }

// Both numbers are set because both form the key; a new row starts with a count of 0.
ChapterChoiceSave* UserData::GetChapterChoiceSave(int choiceNumber, int subChapterID) {
    return ChapterChoices.FindOrAdd({.ChoiceNumber = choiceNumber, .SubChapterId = subChapterID});
}

// Finds the vote row by its three numbers, or appends it, and sees to it that the returned row has
// an id. With three rows of which the second lacks an id, a first look-up that matches the third
// makes the id "4", gives it to the second and leaves the others as they are. Three rows are then
// passed, and the next look-up walks none of them.
CharacterVoteSave* UserData::GetCharacterVoteSave(int CharacterID, int VoteID, int VotingPeriodeID) {
    const std::optional<std::size_t> match = CharacterVotes.FindPosition({CharacterID, VoteID, VotingPeriodeID});
    // A row is sent to the server as it stands, so one that was stored without an id is given one, as is each that the
    // look-up passes on its way to its match. Those that an earlier look-up passed have theirs and are not walked
    // again, or reading the whole cast's votes would take a time in the square of their number.
    const std::string id = ToText(CharacterVotes.size() + 1);
    // When the list was changed all at once, the rows passed earlier may have been replaced, so
    // the count starts again from the first.
    if (_passedVotes.Changes != CharacterVotes.Changes()) _passedVotes.Rows = 0;
    _passedVotes.Changes = CharacterVotes.Changes();
    // The end lies one past the match, so the match is included; without a match the whole list is
    // walked. The counter is a member and keeps its place for the next call.
    for (const std::size_t end = match ? *match + 1 : CharacterVotes.size(); _passedVotes.Rows < end;
         ++_passedVotes.Rows) {
        CharacterVoteSave& row = CharacterVotes[_passedVotes.Rows];
        if (row.Id.empty()) row.Id = id;
    }
    if (!match) {
        return CharacterVotes.Add(
            {.Id = id, .CharacterId = CharacterID, .VoteId = VoteID, .VotingPeriodeId = VotingPeriodeID});
    }
    // A reply without an id may have been copied over the row since it was passed.
    CharacterVoteSave& row = CharacterVotes[*match];
    // The walk skips a match that lies among the rows already passed, so it is checked here once
    // more.
    if (row.Id.empty()) row.Id = id;
    return &row;
}

ChapterCharacterVoteSave* UserData::GetChapterCharacterVoteSave(int CharacterID, int ChapterID) {
    // The id is worked out on each call but matters only for a new row: with four rows in the
    // list, the fifth gets "5".
    return ChapterCharacterVotes.FindOrAdd(
        {.Id = ToText(ChapterCharacterVotes.size() + 1), .CharacterId = CharacterID, .ChapterId = ChapterID});
}

StatisticSave* UserData::GetStatisticSave(const std::string& key) { return StatisticSaveList.FindOrAdd({.Key = key}); }

VideDialogueSave* UserData::GetVideDialogueSave(const std::string& ID, int choiceNumber) {
    return VideDialogues.FindOrAdd({.Id = ID, .ChoiceNumber = choiceNumber});
}

VideDialogueSave* UserData::GetVideDialogueSave(int subChapterID, int choiceNumber) {
    // The sub-chapter is filled in after the row was made, so it can't be indexed.
    return VideDialogues.FindIf([&](const VideDialogueSave& row) {
        return row.SubChapterId == subChapterID && row.ChoiceNumber == choiceNumber;
    });
}

EasterEggSave* UserData::GetEasterEggSave(int ID) {
    // The list's key is the code, so a number has to be searched for row by row.
    EasterEggSave* match = EasterEggs.FindIf([&](const EasterEggSave& row) { return row.Id == ID; });
    return match ? match : EasterEggs.Add({.Id = ID});
}

EasterEggSave* UserData::GetEasterEggSave(const std::string& code) {
    // Ignores case, so a code typed in other letters finds the same row rather than adding a
    // second one.
    if (EasterEggSave* match = EasterEggs.Find(RowKey::IgnoringCase(code))) return match;
    int id = 0;
    // Takes one more than the highest number in use: rows 0, 4 and 2 give 5, and an empty list
    // gives 0. The size wouldn't do, since rows added by number can leave gaps: 0 and 2 have size
    // 2, which is taken.
    for (const EasterEggSave& row : EasterEggs) id = std::max(id, row.Id + 1);
    return EasterEggs.Add({.Id = id, .Code = code});
}

REFLECT(UserData) {
    RECORD_FIELDS();
    METHODS(GetStorySave, GetEpisodeSave, GetChapterSave, GetChapterChoiceSave, GetGlobalRewardSave, GetSubChapterSave,
            GetCharacterSave, GetVotingTicketSave, GetCharacterVoteSave, GetChapterCharacterVoteSave,
            GetChapterQuizSave, GetChapterQuestionSave, GetExpressionSave, GetStatisticSave, GetInventorySave,
            GetTrophySave, GetNewsSave, GetTutorialSave, GetActiveItemSave, GetMusicAlbumSave, GetMusicSave);
    // An overloaded name doesn't say which method is meant, so the signature is spelled out. Of
    // each pair only the form that takes a text is listed.
    OVERLOAD(GetVideDialogueSave, VideDialogueSave*, (const std::string&, int));
    OVERLOAD(GetEasterEggSave, EasterEggSave*, (const std::string&));
}
// Lists its fields by hand and leaves out Password, so a new member of UserSave is reflected only
// once it is added here.
REFLECT(UserSave) { FIELDS(UserId, UserName, DisplayName, Accounts); }
REFLECT(PlayerSave) { RECORD_FIELDS(); }
REFLECT(StorySave) { RECORD_FIELDS(); }
REFLECT(EpisodeSave) { RECORD_FIELDS(); }
REFLECT(ChapterSave) { RECORD_FIELDS(); }
REFLECT(ChapterChoiceSave) { RECORD_FIELDS(); }
REFLECT(GlobalRewardSave) { RECORD_FIELDS(); }
REFLECT(SubChapterSave) { RECORD_FIELDS(); }
REFLECT(CharacterSave) { RECORD_FIELDS(); }
REFLECT(VotingTicketSave) { RECORD_FIELDS(); }
REFLECT(CharacterVoteSave) { RECORD_FIELDS(); }
REFLECT(ChapterCharacterVoteSave) { RECORD_FIELDS(); }
REFLECT(ChapterQuizSave) { RECORD_FIELDS(); }
REFLECT(ChapterQuestionSave) { RECORD_FIELDS(); }
REFLECT(ExpressionSave) { RECORD_FIELDS(); }
REFLECT(StatisticSave) { RECORD_FIELDS(); }
REFLECT(InventorySave) { RECORD_FIELDS(); }
REFLECT(VideDialogueSave) { RECORD_FIELDS(); }
REFLECT(TrophySave) { RECORD_FIELDS(); }
REFLECT(NewsSave) { RECORD_FIELDS(); }
REFLECT(TutorialSave) { RECORD_FIELDS(); }
REFLECT(ActiveItemSave) { RECORD_FIELDS(); }
REFLECT(MusicAlbumSave) { RECORD_FIELDS(); }
REFLECT(MusicSave) { RECORD_FIELDS(); }
REFLECT(EasterEggSave) { RECORD_FIELDS(); }

}  // namespace narvelle
