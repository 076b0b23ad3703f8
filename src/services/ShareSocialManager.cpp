/*
 * Puts a picture on the disk and hands it, with a text and the referral link, to the native share
 * call. Both public methods clear the old file first, then have the new one written, while the
 * `Share` routine polls for it. The file's existence is the only signal between writing and
 * sharing.
 */
#include "services/ShareSocialManager.h"

#include "core/CDebug.h"
#include "core/GameUtil.h"
#include "economy/easter_eggs/EasterEggManager.h"
#include "platform/render/Screen.h"
#include "platform/scene/Application.h"
#include "platform/widgets/Image.h"
#include "services/ThirdPartyManager.h"
#include "services/account/UserManager.h"
#include "services/native/INativeWrapper.h"

namespace narvelle {
namespace {

constexpr double kPollSeconds = 0.3;

}  // namespace

void ShareSocialManager::ShareScreenshotWithText(const std::string& text) {
    DeleteLastPicture();
    StartRoutine(CaptureScreen());
    StartRoutine(Share(text));
}

void ShareSocialManager::ShareImageUIScreenshotWithText(const Image* image, const std::string& text) {
    if (!image || !image->Sprite()) return CDebug::LogError("There is no picture to share.");
    DeleteLastPicture();
    Files::Write(screenShotPath, GameUtil::DeCompress(*image->Sprite())->EncodePng());
    StartRoutine(Share(text));
}

void ShareSocialManager::DeleteLastPicture() {
    screenShotPath = Application::PersistentDataPath() / fileName;
    // A leftover picture would end the wait in `Share` at once and be sent instead of the new one.
    GameUtil::DeleteFile(screenShotPath);
}

Routine ShareSocialManager::CaptureScreen() {
    co_await EndOfFrame();
    Files::Write(screenShotPath, Screen::Capture()->EncodePng());
}

// Takes the text by value, because the routine can outlive the caller's string.
Routine ShareSocialManager::Share(std::string text) {
    while (!Files::Exists(screenShotPath)) co_await Seconds(kPollSeconds);
    G::ThirdParty()->Native()->Share(screenShotPath.string(), text + " " + G::User()->ReferralLink());
    if (EasterEgg* egg = G::EasterEgg()->CurrentEasterEgg()) G::EasterEgg()->Unlock(egg, false);
}

}  // namespace narvelle
