#pragma once

#include "core/APITools.h"

namespace narvelle {

/// Sends one message to a service of the game server. `onReply` is given an `APIResponse<Reply>` in a later frame.
template <class Reply, class Request, class Handler>
void SendMessage(const std::string& service, std::string messageType, Request body, Handler onReply) {
    APITools::InvokeAPIAsync<Request, Reply>(
        service, {.MessageType = std::move(messageType), .MessageBody = std::move(body)}, std::move(onReply));
}

}  // namespace narvelle
