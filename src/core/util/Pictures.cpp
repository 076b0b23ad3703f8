/*
 * Offers small helpers for colours, alpha, sprites, screen positions and animation clips, plus a
 * coroutine that captures the screen. They share no state, and only the two threat colours build
 * on another helper, ColorFromHex.
 */
#include "core/CDebug.h"
#include "core/GameUtil.h"
#include "core/Util.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Graphic.h"

namespace narvelle {

// Both prefixes come off and a single '#' goes back on, so FF0000, #FF0000 and 0xFF0000 are parsed
// alike. Text that does not parse throws.
Color GameUtil::ColorFromHex(std::string_view hexstring) {
    if (hexstring.starts_with('#')) hexstring.remove_prefix(1);
    if (hexstring.starts_with("0x")) hexstring.remove_prefix(2);
    if (const auto color = Color::Parse(Format("#{}", hexstring))) return *color;
    throw std::invalid_argument(Format("{0} is not a valid color string.", hexstring));
}

Color GameUtil::ThreatNormalColor() { return ColorFromHex(ThreatTextColorNormal); }

Color GameUtil::ThreatSocialColor() { return ColorFromHex(ThreatTextColorSocial); }

void Util::SetAlphaZero(Graphic* img) { img->SetAlpha(0); }

void Util::SetAlphaOne(Graphic* img) { img->SetAlpha(1); }

// The callback is taken by value so that the coroutine holds its own copy while it waits for the
// frame to end.
Routine Util::GetScreenshot(std::function<void(const Bytes&)> callback) {
    co_await EndOfFrame();
    SafeInvoke(callback, Screen::Capture()->EncodeJpg());
}

PicturePtr GameUtil::DeCompress(const Sprite& source) { return std::make_shared<Picture>(source.ToPicture()); }

Vec2 GameUtil::TranslateScreen(Vec2 pos) { return Screen::ToWorld(pos); }

// The first clip with that name counts, and 0 means there is none.
float GameUtil::GetAnimationLength(const Animator* animator, std::string_view animName) {
    const auto clip = std::ranges::find(animator->Clips, animName, &AnimationClip::Name);
    if (clip == animator->Clips.end()) return 0;
    CDebug::Log("<color=orange>Find result : {}<color/>", clip->Length);
    return clip->Length;
}

}  // namespace narvelle
