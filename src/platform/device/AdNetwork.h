#pragma once

#include <functional>
#include <string>

#include "platform/base/Enum.h"

namespace narvelle {

enum class AdResult { Failed, Skipped, Finished };
BOOST_DESCRIBE_ENUM(AdResult, Failed, Skipped, Finished)

/// The SDK for video adverts.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void Initialize(const std::string& gameId) = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    /// An empty placement is the default one. `onResult` may be null.
    virtual void Show(const std::string& placement, std::function<void(AdResult)> onResult) = 0;
};

}  // namespace narvelle
