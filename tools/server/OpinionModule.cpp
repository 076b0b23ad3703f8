/*
 * Keeps star ratings for stories and characters and vote counts for characters, and answers with
 * JSON that SQLite itself builds. The routes at the end tie each message to a handler, and the
 * schema there must have run before any of them. Both kinds of rating share one table and one pair
 * of templates. A vote returns the reply column of the row it wrote, and the fetches gather that
 * same column, so a vote looks alike in both answers.
 */
#include "platform/base/DateTime.h"
#include "server/Exchange.h"

namespace narvelle::server {
namespace {

constexpr double kMaxStars = 5;

/// Stories and characters are rated alike; only the keys differ.
struct Subject {
    // Besides naming the id in requests and replies, this is stored as the rating's kind, so
    // changing it would cut off the ratings already saved.
    std::string_view IdKey;
    std::string_view ListKey;
};
constexpr Subject kStory{"StoryId", "StoryUserRateList"};
constexpr Subject kCharacter{"CharacterId", "CharacterUserRateList"};

// With the subject as a template argument, each instantiation takes only the exchange, like the
// other handlers in the route table.
template <const Subject& subject>
std::string Rate(Exchange& exchange) {
    // Values go in by column position: kind, subject, user, stars. The table's UNIQUE rule makes a
    // second rating replace the first, so 3 stars followed by 5 leave a single row with 5.
    exchange.Db.Run(
        "INSERT OR REPLACE INTO ratings VALUES (?, ?, ?, ?)",
        {subject.IdKey, exchange.Count(subject.IdKey), UserByName(exchange), exchange.Number("Rate", kMaxStars)});
    return "{}";
}

/// TotalRate is the sum of everybody's stars and UserRate their mean. Rate and the list hold the asking player's rating
/// alone, since the game takes either as the sign that this player has rated.
template <const Subject& subject>
std::string FetchRating(Exchange& exchange) {
    // If the asking player gave 4 stars and one other player 2, TotalRate is 6, Rate 4, UserRate
    // 3, and the list has one entry. An aggregate without GROUP BY yields a row even when nothing
    // matches, so an unrated subject gets zeros and an empty list.
    return *exchange.Value(
        R"(
        SELECT json_object(?1, CAST(?2 AS INTEGER), 'TotalRate', total(stars),
            'Rate', total(stars) FILTER (WHERE name = ?3), 'UserRate', coalesce(avg(stars), 0),
            ?4, json_group_array(json_object(?1, subject, 'UserName', name, 'Rate', stars)) FILTER (WHERE name = ?3))
        FROM ratings JOIN users ON users.id = user WHERE kind = ?1 AND subject = ?2)",
        {subject.IdKey, exchange.Count(subject.IdKey), exchange.OptionalText("UserName"), subject.ListKey});
}

// A vote carries the count after the vote and no player, so the highest count wins in whatever order they arrive.

std::string Vote(Exchange& exchange) {
    const auto latest = static_cast<double>(DateTime::MaxValue().Ticks());
    // With 7 stored, a vote that brings 5 leaves 7, and the reply says 7. Count and time are
    // raised separately, so they may stem from different votes.
    return *exchange.Value(R"(
        INSERT INTO votes (character, category, period, count, time) VALUES (?, ?, ?, ?, ?)
        ON CONFLICT DO UPDATE SET count = max(count, excluded.count), time = max(time, excluded.time)
        RETURNING reply)",
                           {exchange.Count("CharacterId"), exchange.Count("VoteId"), exchange.Count("VotingPeriodeId"),
                            exchange.Count("NumOfVote"), exchange.Number("VoteTime", latest)});
}

std::string VoteByChapter(Exchange& exchange) {
    // There is one row per character and chapter, with no period or time.
    return *exchange.Value(R"(
        INSERT INTO chapter_votes (character, chapter, count) VALUES (?, ?, ?)
        ON CONFLICT DO UPDATE SET count = max(count, excluded.count)
        RETURNING reply)",
                           {exchange.Count("CharacterId"), exchange.Count("ChapterId"), exchange.Count("NumOfVote")});
}

std::string FetchVotes(Exchange& exchange) {
    // Without json(), each reply would enter the array as a quoted string instead of an object.
    return *exchange.Value("SELECT json_group_array(json(reply)) FROM votes");
}

std::string FetchChapterVotes(Exchange& exchange) {
    return *exchange.Value("SELECT json_group_array(json(reply)) FROM chapter_votes");
}

}  // namespace

// The upserts above rely on these UNIQUE rules to find the row they update. An existing table is
// left as it is, so a column changed here doesn't reach older database files.
Module OpinionModule() {
    return {
        .Schema =
            {
                "CREATE TABLE IF NOT EXISTS ratings (kind, subject INTEGER, user, stars REAL, UNIQUE (kind, subject, "
                "user))",
                R"(CREATE TABLE IF NOT EXISTS votes (
                id INTEGER PRIMARY KEY, character INTEGER, category INTEGER, period INTEGER, count INTEGER, time INTEGER,
                reply AS (json_object('Id', CAST(id AS TEXT), 'CharacterId', character, 'VoteId', category,
                                      'VotingPeriodeId', period, 'NumOfVote', count, 'VoteTime', time)),
                UNIQUE (character, category, period)))",
                R"(CREATE TABLE IF NOT EXISTS chapter_votes (
                id INTEGER PRIMARY KEY, character INTEGER, chapter INTEGER, count INTEGER,
                reply AS (json_object('Id', CAST(id AS TEXT), 'CharacterId', character, 'ChapterId', chapter,
                                      'NumOfVote', count)),
                UNIQUE (character, chapter)))",
            },
        .Routes =
            {
                {"StoryRate", "rate", Rate<kStory>},
                {"StoryRate", "fetch", FetchRating<kStory>},
                {"CharacterRate", "rate", Rate<kCharacter>},
                {"CharacterRate", "fetch", FetchRating<kCharacter>},
                {"CharacterVote", "vote", Vote},
                {"CharacterVote", "voteByChapter", VoteByChapter},
                {"CharacterVote", "fetch", FetchVotes},
                {"CharacterVote", "fetchByChapter", FetchChapterVotes},
            },
    };
}

}  // namespace narvelle::server
