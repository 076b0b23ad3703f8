#pragma once

#include <map>

#include "core/G.h"
#include "core/SingletonBehaviour.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Enum.h"

namespace narvelle {

enum class AudioType { BGM, SFX };
BOOST_DESCRIBE_ENUM(AudioType, BGM, SFX)

/// The menus' own small player: musics under numbers, effects under names, and a volume and a mute for each kind.
/// Paths are the resource folder's.
class AudioManager : public PersistentSingletonBehaviour<AudioManager> {
public:
    Event<> OnBGMStarted;
    Event<> OnBGMStopped;

    bool isMuteBGM() const { return _isMuteBGM; }
    bool isMuteSFX() const { return _isMuteSFX; }
    float bgmVolume = 1;
    float sfxVolume = 1;
    void MuteAudio(bool val);
    void MuteAudio(bool val, AudioType type);
    void UpdateAudioVolume(float val, AudioType type);
    /// Silences everything while the game is in the background, and leaves the settings alone.
    void EnableAudio(bool val);

    /// False for an unknown key.
    bool PlayBGM(int key, float fadeDuration);
    void PlayBGM(const AudioClipPtr& clip, float fadeDuration);
    /// -1 when no music has that name.
    int GetBGMKey(const std::string& filename) const;
    void PauseBGM();
    void ResumeBGM();
    void StopBGM();
    /// Plays the musics one after the other, without end.
    void PlayBGMSequence(std::vector<int> keys);
    void StopBGMSequence() { routineSequence.Stop(); }
    bool PlaySFX(const std::string& key);

    void LoadSFX(const std::string& key, const std::string& path);
    void LoadBGM(int key, const std::string& path);
    Routine LoadBGMAsync(int key, std::string path, Action onLoaded);
    void PlayBGMAsync(int key, const std::string& path, float fadeInDuration);
    void LoadAllBGMAsync();
    /// Throws when the key is taken.
    void AddBGM(int key, AudioSource* source);
    /// Clips go with their last user, so there is nothing to do for one name.
    void UnloadAudio(const std::string& /*name*/) {}
    void UnloadAll();

    static AudioClipPtr GetAudioClip(const std::string& path);
    /// A new source with that kind's settings.
    AudioSource* GetAudioSource(AudioType type);
    AudioSource* GetSFXPlayer();

    void OnAppPause(bool paused) override { EnableAudio(!paused); }
    void OnAppFocus(bool focused) override { EnableAudio(focused); }

private:
    std::vector<AudioSource*> SourcesOf(AudioType type) const;
    void PlayNewBgm(AudioSource* source, float duration);
    Routine FadeInBGM(float duration);
    Routine StopBGMFade(float duration);
    Routine FadeOutBGM(Handle<AudioSource> next, float duration);
    Routine BGMSequence(std::vector<int> keys);

    bool _isMuteBGM = false;
    bool _isMuteSFX = false;
    std::vector<Handle<AudioSource>> sfxList;
    Handle<AudioSource> currentBGM;
    RoutineHandle routine;  ///< the running fade
    RoutineHandle routineSequence;
    std::map<std::string, AudioClipPtr> sfxCache;
    std::map<int, Handle<AudioSource>> bgmList;
};

}  // namespace narvelle
