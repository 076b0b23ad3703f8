/*
 * Serves the game's accounts: registration and login, links to social accounts, affiliate ids,
 * install sources, and invitations with their reward. Each handler reads its fields from the
 * exchange, runs SQL and returns the reply's body as JSON, or leaves by a thrown Refusal. Links
 * and invitations meet in the links table: an invited account counts as playing once another user
 * has linked it, and both the invite_totals view and the reward query test for that. Handlers that
 * answer with the whole account share one query for it.
 */
#include <sodium.h>

#include "content/records/RewardType.h"
#include "content/records/SocialAccountType.h"
#include "platform/storage/KeyStore.h"
#include "server/Exchange.h"

namespace narvelle::server {
namespace {

// The game's passwords are 128 random bits, so a light setting is enough, and it keeps every test's login quick.
constexpr unsigned long long kHashPasses = 2;
// In bytes, as libsodium takes it: 1,048,576, or 1 MiB.
constexpr std::size_t kHashMemory = 1 << 20;

// Turns a lookup without a row into the UnknownAccount refusal, so that the code after it can
// count on an id.
std::string Known(std::optional<std::string> userId) {
    if (!userId) throw Refusal(ResponseCode::UnknownAccount, "Unknown account");
    return *userId;
}

std::string UserById(Exchange& exchange) {
    // A missing UserId is looked up as an empty text, so the refusal is UnknownAccount, to which
    // the game reacts, and not Malformed.
    return Known(exchange.Value("SELECT id FROM users WHERE id = ?", {exchange.OptionalText("UserId")}));
}

std::string AccountType(const Exchange& exchange) {
    std::string name = exchange.Text("AccountType");
    // Only names of the enumeration pass, so the type column holds no others.
    for (const auto& type : Enumerators<SocialAccountType>()) {
        if (type.Name == name) return name;
    }
    throw Refusal(ResponseCode::Malformed, "Unknown AccountType");
}

std::string UserReply(Exchange& exchange, const std::string& user) {
    // SQLite builds the JSON and so does the quoting. The LEFT JOIN keeps links without invites,
    // whose InviteData becomes null. Links are listed by rowid, so one that is replaced moves to
    // the end. The user must exist, because the result is dereferenced unchecked.
    return *exchange.Value(R"(
        SELECT json_object('UserId', id, 'UserName', name, 'Password', '', 'DisplayName', display_name, 'Accounts', (
            SELECT json_group_array(json_object('UserId', user, 'AccountType', type, 'AccountId', account,
                                                'Email', email, 'AffiliateId', '', 'InviteData', json(counters)))
            FROM (SELECT * FROM links LEFT JOIN invite_totals USING (user, type) WHERE user = ?1 ORDER BY links.rowid)))
        FROM users WHERE id = ?1)",
                           {user});
}

std::string Register(Exchange& exchange) {
    const std::string name = exchange.Text("UserName");
    const std::string password = exchange.Text("Password");
    // Asked beforehand so that the game gets NameTaken; the UNIQUE name column would otherwise
    // fail the insert with a database error.
    if (exchange.Value("SELECT id FROM users WHERE name = ?", {name})) {
        throw Refusal(ResponseCode::NameTaken, "The user name is taken");
    }
    char hash[crypto_pwhash_STRBYTES];
    // The resulting string carries its own salt and settings, so login needs only this one column.
    // The call fails when it can't get its memory, hence the bad_alloc.
    if (crypto_pwhash_str(hash, password.data(), password.size(), kHashPasses, kHashMemory) != 0)
        throw std::bad_alloc();

    // Later messages carry nothing but this id, so it must not be guessable.
    const std::string user = KeyStore::RandomSecret();
    exchange.Db.Run("INSERT INTO users VALUES (?, ?, ?, ?)", {user, name, hash, exchange.OptionalText("DisplayName")});
    return UserReply(exchange, user);
}

std::string Login(Exchange& exchange) {
    const std::string user = UserByName(exchange);
    const std::string password = exchange.OptionalText("Password");
    // UserByName has just found this row, so there is a value to dereference.
    const std::string hash = *exchange.Value("SELECT password_hash FROM users WHERE id = ?", {user});
    // Zero means a match. Registration takes no empty password, so a login that leaves the field
    // out ends here as WrongPassword.
    if (crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) != 0) {
        throw Refusal(ResponseCode::WrongPassword, "Wrong password");
    }
    return UserReply(exchange, user);
}

std::string ConnectAccount(Exchange& exchange) {
    const std::string user = UserById(exchange);
    // Links are unique by user and type, so a second account of the same type replaces the first.
    exchange.Db.Run("INSERT OR REPLACE INTO links VALUES (?, ?, ?, ?)",
                    {user, AccountType(exchange), exchange.Text("AccountId"), exchange.Text("Email")});
    return UserReply(exchange, user);
}

std::string DisconnectAccount(Exchange& exchange) {
    // Removing a link that does not exist is no failure and gets the same reply.
    exchange.Db.Run("DELETE FROM links WHERE user = ? AND type = ?", {UserById(exchange), AccountType(exchange)});
    return "{}";
}

std::string Affiliate(Exchange& exchange) {
    const std::string email = exchange.Text("Email");
    Known(exchange.Value("SELECT user FROM links WHERE email = ?", {email}));
    // The email is the primary key, so on a repeated request the new random id is discarded, and
    // the query below returns the one stored first.
    exchange.Db.Run("INSERT OR IGNORE INTO affiliates VALUES (?, ?)", {email, KeyStore::RandomSecret(4)});
    return *exchange.Value("SELECT json_object('AffiliateId', id) FROM affiliates WHERE email = ?", {email});
}

std::string TrackInstall(Exchange& exchange) {
    // There is one row for each user, and a later report replaces the earlier one.
    exchange.Db.Run("INSERT OR REPLACE INTO installs VALUES (?, ?, ?)",
                    {UserByName(exchange), exchange.OptionalText("Source"), exchange.OptionalText("Medium")});
    return "{}";
}

std::string Invite(Exchange& exchange) {
    const std::string user = UserById(exchange);
    const std::string type = AccountType(exchange);
    std::size_t invited = 0;
    for (const std::string& account : exchange.Texts("AccountIdList")) {
        // RETURNING gives a row for an insert and none for an ignored duplicate. For the list A,
        // B, A with B invited before, the sum is 1 + 0 + 0 = 1. New invites start as not counted.
        invited +=
            exchange.Db.Run("INSERT OR IGNORE INTO invites VALUES (?, ?, ?, 0) RETURNING 1", {user, type, account})
                .size();
    }
    // Parameters are passed as texts, so without the CAST the count would be a JSON string.
    return *exchange.Value(R"(
        SELECT json_object('UserId', ?1, 'AccountType', ?2, 'Invited', CAST(?3 AS INTEGER), 'InviteData',
                           json((SELECT counters FROM invite_totals WHERE user = ?1 AND type = ?2))))",
                           {user, type, ToText(invited)});
}

/// What the game's invite popup promises: gems for each invited friend who has begun to play since the last fetch, for
/// up to a number of friends in all.
std::string FetchReward(Exchange& exchange) {
    constexpr int kGemsPerFriend = 5;
    constexpr int kMostFriends = 20;
    // One statement picks the friends and marks them, so that no invite is paid for twice. The
    // limit is what remains of the 20: with 18 counted and 5 new players, 2 are marked and bring 2
    // * 5 = 10 gems. The next fetch has a limit of 0 and replies with RewardType::None and 0.
    const std::size_t friends = exchange.Db
                                    .Run(R"(
        UPDATE invites SET counted = 1
        WHERE rowid IN (
            SELECT rowid FROM invites
            WHERE user = ?1 AND type = ?2 AND NOT counted
                AND account IN (SELECT account FROM links WHERE type = ?2 AND user != ?1)
            LIMIT max(0, ?3 - (SELECT count(*) FROM invites WHERE user = ?1 AND type = ?2 AND counted)))
        RETURNING 1)",
                                         {UserById(exchange), AccountType(exchange), ToText(kMostFriends)})
                                    .size();
    const RewardType type = friends > 0 ? RewardType::VadUzid : RewardType::None;
    return Format(R"({"RewardType":{},"RewardValue":{} })", static_cast<int>(type), friends * kGemsPerFriend);
}

std::string ResetInvite(Exchange& exchange) {
    exchange.Db.Run("DELETE FROM invites WHERE user = ? AND type = ?", {UserById(exchange), AccountType(exchange)});
    return "{}";
}

}  // namespace

// Exchange.h declares this for other modules as well, so it stands outside the unnamed namespace.
std::string UserByName(Exchange& exchange) {
    return Known(exchange.Value("SELECT id FROM users WHERE name = ?", {exchange.OptionalText("UserName")}));
}

// The inserts above name no columns, so their values must follow the column order given here. IF
// NOT EXISTS lets the schema run again over existing data, but a changed definition does not alter
// a table that is already there. In the view, three invites of which two have been linked by
// others and one is counted give the totals 3, 2 and 1; a user without invites has no row.
Module AccountModule() {
    return {
        .Schema =
            {
                "CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, name TEXT UNIQUE, password_hash, display_name)",
                "CREATE TABLE IF NOT EXISTS links (user, type, account, email, UNIQUE (user, type))",
                "CREATE TABLE IF NOT EXISTS affiliates (email TEXT PRIMARY KEY, id)",
                "CREATE TABLE IF NOT EXISTS installs (user TEXT PRIMARY KEY, source, medium)",
                "CREATE TABLE IF NOT EXISTS invites (user, type, account, counted, UNIQUE (user, type, account))",
                R"(CREATE VIEW IF NOT EXISTS invite_totals AS
                SELECT user, type, json_object('TotalInvited', count(*), 'TotalPlayed', sum(EXISTS (
                    SELECT 1 FROM links WHERE links.type = i.type AND links.account = i.account AND links.user != i.user
                )), 'TotalCounted', sum(counted)) AS counters
                FROM invites AS i GROUP BY user, type)",
            },
        .Routes =
            {
                {"User", "register", Register},
                {"User", "login", Login},
                {"User", "connectAccount", ConnectAccount},
                {"User", "disconnectAccount", DisconnectAccount},
                {"Affiliate", "affiliate", Affiliate},
                {"Affiliate", "trackInstall", TrackInstall},
                {"Invite", "invite", Invite},
                {"Invite", "fetchReward", FetchReward},
                {"Invite", "resetInvite", ResetInvite},
            },
    };
}

}  // namespace narvelle::server
