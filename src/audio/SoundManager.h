#pragma once

#include <map>

#include "core/G.h"
#include "core/SingletonBehaviour.h"
#include "core/engine/EngineBase.h"
#include "platform/audio/AudioSource.h"

namespace narvelle {

/// Plays the jukebox's tracks and the dialogues' clips, fading every start and stop. One request runs at a time. A new
/// music does not stop the one before; only the newest is watched.
class SoundManager : public EngineBase, public PersistentSingletonBehaviour<SoundManager> {
public:
    using ClipCallback = std::function<void(AudioClipPtr)>;

    /// The source, success, and the position in seconds.
    Event<AudioSource*, bool, float> OnBGMPlay, OnBGMStop;
    Event<AudioSource*, float> OnBGMPlaying;
    Event<AudioSource*, bool> OnSFXPlay, OnSFXStop;

    bool IsBGMMuted = false;
    bool IsSFXMuted = false;
    bool IsBGMPaused = false;
    /// For a fade of 0 or less, and for the fade over the end of every clip.
    float FadeDuration = 10;

    /// These read 0 while muted.
    float BGMVolume() const { return IsBGMMuted ? 0 : _bgmVolume; }
    float SFXVolume() const { return IsSFXMuted ? 0 : _sfxVolume; }
    void SetBGMVolume(float volume) { _bgmVolume = volume; }
    void SetSFXVolume(float volume) { _sfxVolume = volume; }
    void MuteBGM() { SetBGMMuted(true); }
    void UnmuteBGM() { SetBGMMuted(false); }

    /// By name, from the resource folder "album-001".
    void LoadBGM(const std::string& name, const ClipCallback& onLoad = nullptr);
    void LoadBGM(const AudioClipPtr& clip, const ClipCallback& onLoad);
    bool PlayBGM(const std::string& name, float fadeDuration = 0, float position = 0);
    bool PlayBGM(const AudioClipPtr& clip, float fadeDuration, float position);
    bool StopBGM();
    bool StopBGM(const std::string& name, float fadeDuration = 0);
    bool StopBGM(const AudioClipPtr& clip, float fadeDuration);
    bool PauseBGM() { return SetBGMPaused(true); }
    bool UnPauseBGM() { return SetBGMPaused(false); }
    bool Seek(float position);
    AudioSource* CurrentBGMSource() const { return _currentBGMSource; }
    /// Makes the source that holds the clip the current one again. False when none holds it any more.
    bool WatchBGM(const AudioClipPtr& clip);

    /// Effects come from a bundle of their name. They are loaded and logged, but not heard.
    void LoadSFX(const std::string& name, ClipCallback onLoad = nullptr);
    void PlaySFX(const std::string& name);
    void StopSFX(const std::string& name);

    AudioSource* getAudioSource() { return getUnusedAudioSource(); }
    AudioSource* getAudioSource(const AudioClipPtr& clip) const { return getUsedAudioSource(clip); }

    bool UseUpdate() const override { return true; }
    void PreInit() override;
    void InitializeEngine() override;
    void StartEngine() override;
    void PauseEngine() override;
    void StopEngine() override;
    void ResetEngine() override;
    void UpdateTimeElapsed(double timeElapsed) override;

private:
    struct Fade {
        float Duration;
        float Elapsed;
        std::function<void(float fraction)> OnStep;
        Action OnBegun;
        Action OnEnd;
    };

    /// Runs a request under the lock, which a request that fails gives back.
    bool Request(const std::function<bool()>& request);
    bool RequestStop(const std::string& name, const AudioClipPtr& cached, float fadeDuration);
    bool doPlayBGM(const AudioClipPtr& clip, float fadeDuration, float position);
    bool doStopBGM(const AudioClipPtr& clip, float fadeDuration);
    void RaiseStop(bool success, float lastPosition);
    Routine startFading(Fade next);
    Routine fade(Fade current);
    void SetBGMMuted(bool muted);
    bool SetBGMPaused(bool paused);
    AudioSource* getUnusedAudioSource();
    AudioSource* getUsedAudioSource(const AudioClipPtr& clip) const;

    float _bgmVolume = 1;
    float _sfxVolume = 1;
    std::vector<Handle<AudioSource>> _audioSources;
    std::map<std::string, AudioClipPtr> _sfxList;
    std::map<std::string, AudioClipPtr> _bgmList;
    Handle<AudioSource> _currentBGMSource;
    bool _processingBGM = false;  ///< the request lock
    bool _playingBGM = false;     ///< the current source is being watched
    float _bgmLastPosition = 0;
    bool _fading = false;
    bool _stopFading = false;
};

}  // namespace narvelle
