#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Format.h"
#include "platform/base/Owner.h"

namespace narvelle {

/// One parameter of a named event: a copy of any value.
class EventParam {
public:
    template <class T>
    requires(!std::same_as<T, EventParam>) EventParam(T value)
        : _value(std::move(value)),
          _toText([](const std::any& held) { return ToText(std::any_cast<const T&>(held)); }) {}
    EventParam(const char* text) : EventParam(std::string(text)) {}

    /// Null when it holds another type.
    template <class T>
    const T* As() const {
        return std::any_cast<T>(&_value);
    }
    std::string ToString() const { return _toText(_value); }

private:
    std::any _value;
    std::string (*_toText)(const std::any&);
};

/// A named event on its way through the `EventQueueEngine`.
struct EventItem {
    std::string EventName;
    std::vector<EventParam> EventParams;
    Action EventCallBack;
    /// While it is false the item is sent again every three seconds.
    bool Done = true;

    /// Null when there is no such parameter or it is no T.
    template <class T>
    const T* Param(std::size_t index) const {
        return index < EventParams.size() ? EventParams[index].As<T>() : nullptr;
    }
    /// For the log, so without credentials.
    std::string ToString() const;
};

using EventItemPtr = std::shared_ptr<EventItem>;

}  // namespace narvelle
