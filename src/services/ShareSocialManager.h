#pragma once

#include "platform/base/Files.h"
#include "platform/base/Routine.h"
#include "services/IThirdParty.h"

namespace narvelle {

class Image;

/// Shares a picture with a text and the player's referral link. Sharing unlocks the current easter egg.
class ShareSocialManager : public Owner, public IThirdParty {
public:
    static constexpr const char* fileName = "ss.png";
    /// Empty until the first share.
    Path screenShotPath;

    /// The screen as it is at the end of this frame.
    void ShareScreenshotWithText(const std::string& text);
    /// An image without a sprite shares nothing.
    void ShareImageUIScreenshotWithText(const Image* image, const std::string& text);

private:
    void DeleteLastPicture();
    Routine CaptureScreen();
    Routine Share(std::string text);
};

}  // namespace narvelle
