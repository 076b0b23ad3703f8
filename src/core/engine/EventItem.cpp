/*
 * Renders an event as JSON-like text for the log; each parameter passes through Redact on its own
 * before the texts are joined with commas.
 */
#include "core/engine/EventItem.h"

#include "core/Redacted.h"
#include "platform/base/Strings.h"

namespace narvelle {

std::string EventItem::ToString() const {
    std::vector<std::string> texts;
    for (const EventParam& param : EventParams) texts.push_back(Redact(param.ToString()));
    return Format(R"({"EventName":"{}", "EventParams":[{}], "EventCallBack":{}})", EventName, Strings::Join(texts, ","),
                  EventCallBack ? "Action" : "");
}

}  // namespace narvelle
