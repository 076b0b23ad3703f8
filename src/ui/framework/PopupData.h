#pragma once

#include <string>

#include "platform/base/Format.h"
#include "platform/base/Owner.h"

namespace narvelle {

enum class PopupType { None, Notification, Confirmation, Reward, News };
BOOST_DESCRIBE_ENUM(PopupType, None, Notification, Confirmation, Reward, News)

/// A request for a popup.
struct PopupData {
    PopupType type = PopupType::None;
    std::string sTitle;
    std::string sDescription;
    std::string sOptionYES;
    std::string sOptionNO;
    /// Runs when the player confirms. The popup outlives the screen that asked, so `Guard` it.
    Action callback;

    std::string ToString() const {
        return Format("PopupData #######\nType : {}\nTitle : {}\nDescription : {}", type, sTitle, sDescription);
    }
};

}  // namespace narvelle
