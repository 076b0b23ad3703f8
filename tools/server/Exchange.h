#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/base/Json.h"
#include "platform/storage/Database.h"

namespace narvelle::server {

/// The game knows `UnknownAccount`, which makes it register anew, and treats the other failures alike.
enum class ResponseCode {
    Success = 0,
    Malformed = 1,
    WrongApiKey = 2,
    UnknownMessage = 3,
    ServerFault = 4,
    Maintenance = 5,
    UnknownAccount = 56,
    WrongPassword = 57,
    NameTaken = 58,
};

/// Ends a request with a failure and undoes its changes.
struct Refusal : std::runtime_error {
    Refusal(ResponseCode code, const std::string& reason) : std::runtime_error(reason), Code(code) {}
    ResponseCode Code;
};

/// One request as its handler sees it. A field that is missing or out of bounds refuses the request.
class Exchange {
public:
    Exchange(Database& database, std::optional<JsonValue> body) : Db(database), _body(body) {}

    /// A text that is not empty.
    std::string Text(std::string_view field) const;
    std::string OptionalText(std::string_view field) const;
    std::vector<std::string> Texts(std::string_view field) const;
    /// A number from 0 up, as the text that the database takes.
    std::string Count(std::string_view field) const;
    std::string Number(std::string_view field, double max) const;

    /// The first column of the query's first row, if there is one.
    std::optional<std::string> Value(std::string_view sql, std::initializer_list<std::string_view> parameters = {});

    Database& Db;

private:
    JsonValue Field(std::string_view field) const;

    std::optional<JsonValue> _body;
};

/// Handles one message type of one service, and returns the reply's body as JSON.
struct Route {
    std::string_view Service;
    std::string_view MessageType;
    std::string (*Handle)(Exchange&);
};

/// A group of services with the tables that they keep.
struct Module {
    std::vector<std::string_view> Schema;
    std::vector<Route> Routes;
};

/// "User", "Affiliate" and "Invite".
Module AccountModule();
/// "StoryRate", "CharacterRate" and "CharacterVote".
Module OpinionModule();

/// The id of the account that the field "UserName" names.
std::string UserByName(Exchange& exchange);

}  // namespace narvelle::server
