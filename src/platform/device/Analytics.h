#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace narvelle {

/// Names and texts, in order.
using EventParameters = std::vector<std::pair<std::string, std::string>>;

/// The analytics SDK.
class Analytics {
public:
    static constexpr std::string_view kAvailable = "available";

    virtual ~Analytics() = default;

    /// Checks what the SDK needs on the device and mends it where it can. The status may come on any thread.
    virtual void CheckDependencies(std::function<void(const std::string& status)> onChecked) = 0;
    virtual std::string DefaultInstance() const = 0;
    /// The event's first parameter is a number, the others are texts.
    virtual void LogEvent(const std::string& name, const std::pair<std::string, double>& number,
                          const EventParameters& texts) = 0;
};

}  // namespace narvelle
