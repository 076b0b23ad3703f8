/*
 * Turns the sliders and the mute button into volume and mute calls. Music goes to both
 * `G::Audio()` and `G::Sound()`, effects to `G::Audio()` alone. The mute icons are drawn from the
 * state of `G::Audio()`.
 */
#include "ui/settings/PanelSettingOption.h"

#include "audio/AudioManager.h"
#include "audio/SoundManager.h"
#include "core/CDebug.h"
#include "core/G.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {
namespace {

constexpr float kFirstSliderValue = 9;

}  // namespace

void PanelSettingOption::OnCreate() {
    // Set before the handlers are subscribed, so the starting positions don't reach the volumes
    // through them.
    bgmSlider->SetValue(kFirstSliderValue);
    sfxSlider->SetValue(kFirstSliderValue);
    bgmSlider->OnValueChanged.Subscribe(this, &PanelSettingOption::OnBgmSliderChanged);
    sfxSlider->OnValueChanged.Subscribe(this, &PanelSettingOption::OnSfxSliderChanged);
}

void PanelSettingOption::OnShow() { ShowMute(); }

void PanelSettingOption::OnBgmSliderChanged(float value) {
    CDebug::Log("bgm: {}", value);
    // Scales the slider to a fraction of its maximum: 9 on a slider that ends at 10 gives 0.9.
    const float volume = value / bgmSlider->MaxValue();
    G::Audio()->UpdateAudioVolume(volume, AudioType::BGM);
    G::Sound()->SetBGMVolume(volume);
}

void PanelSettingOption::OnSfxSliderChanged(float value) {
    CDebug::Log("sfx: {}", value);
    G::Audio()->UpdateAudioVolume(value / sfxSlider->MaxValue(), AudioType::SFX);
}

void PanelSettingOption::OnClickBGM() {
    // One flag decides for both players, which keeps them from toggling apart.
    const bool mute = !G::Audio()->isMuteBGM();
    G::Audio()->MuteAudio(mute, AudioType::BGM);
    mute ? G::Sound()->MuteBGM() : G::Sound()->UnmuteBGM();
    ShowMute();
}

void PanelSettingOption::UpdateAudioValue(float value, AudioType type) {
    const bool isMusic = type == AudioType::BGM;
    (isMusic ? bgmSlider : sfxSlider)->SetValueWithoutNotify(value);
    // The slider was moved without notifying, so its handler is called here, once.
    isMusic ? OnBgmSliderChanged(value) : OnSfxSliderChanged(value);
}

void PanelSettingOption::ShowMute() {
    musicOnIcon->SetActive(!G::Audio()->isMuteBGM());
    musicOffIcon->SetActive(G::Audio()->isMuteBGM());
}

REFLECT(PanelSettingOption) {
    FIELDS(sfxSlider, bgmSlider, musicOnIcon, musicOffIcon);
    METHODS(OnClickBGM);
}

}  // namespace narvelle
