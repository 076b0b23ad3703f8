#pragma once

#include "platform/widgets/Slider.h"

namespace narvelle {

enum class AudioType;

/// The settings' audio page. It drives both players, the menus' and the jukebox's.
class PanelSettingOption : public Component {
public:
    void OnCreate() override;
    void OnShow() override;

    void OnBgmSliderChanged(float value);
    void OnSfxSliderChanged(float value);
    /// Mutes or unmutes the music.
    void OnClickBGM();
    void UpdateAudioValue(float value, AudioType type);

private:
    friend Reflection<PanelSettingOption>;

    void ShowMute();

    Handle<Slider> sfxSlider;
    Handle<Slider> bgmSlider;
    Handle<SceneObject> musicOnIcon;
    Handle<SceneObject> musicOffIcon;
};

}  // namespace narvelle
