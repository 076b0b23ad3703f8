/*
 * Plays one background music at a time, with fades, and sound effects on a pool of sources that
 * grows on demand. Music sources are kept by number and effect clips by name, and either must be
 * loaded before it can be played by its key. The fades are coroutines that step the volume of
 * currentBGM, and `routine` holds the one under way so that the next choice of music can stop it.
 * Volume and mute are kept for each kind, applied at once to the sources there are, and given to
 * new ones as they are made.
 */
#include "audio/AudioManager.h"

#include "core/Accessor.h"
#include "core/CDebug.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {
namespace {

// Each step is a tenth of the full volume and waits a tenth of the duration, so only a fade over
// the whole range lasts as long as asked.
constexpr int kFadeSteps = 10;
constexpr float kStopFade = 0.5f;
constexpr float kSequenceFade = 0.5f;

/// Rounded, so that ten steps are exactly the whole range.
float Stepped(float volume, int steps) { return std::round(volume * 1000 + steps * 1000.0f / kFadeSteps) / 1000; }

}  // namespace

G_ACCESSOR(Audio, AudioManager);

std::vector<AudioSource*> AudioManager::SourcesOf(AudioType type) const {
    if (type == AudioType::SFX) return {sfxList.begin(), sfxList.end()};
    std::vector<AudioSource*> sources;
    for (const auto& [key, source] : bgmList) sources.push_back(source);
    return sources;
}

void AudioManager::MuteAudio(bool val) {
    MuteAudio(val, AudioType::BGM);
    MuteAudio(val, AudioType::SFX);
}

void AudioManager::MuteAudio(bool val, AudioType type) {
    (type == AudioType::BGM ? _isMuteBGM : _isMuteSFX) = val;
    for (AudioSource* source : SourcesOf(type)) source->SetMute(val);
}

void AudioManager::UpdateAudioVolume(float val, AudioType type) {
    (type == AudioType::BGM ? bgmVolume : sfxVolume) = val;
    for (AudioSource* source : SourcesOf(type)) source->SetVolume(val);
}

void AudioManager::EnableAudio(bool val) {
    // The mute flags are read but not changed, so that switching the sound on again leaves a kind
    // muted if it was muted on its own.
    for (AudioSource* source : SourcesOf(AudioType::BGM)) source->SetMute(!val || _isMuteBGM);
    for (AudioSource* source : SourcesOf(AudioType::SFX)) source->SetMute(!val || _isMuteSFX);
    val ? ResumeBGM() : PauseBGM();
}

// With no current music the new one starts at once; with another one, that fades out first. If the
// music asked for is already the current one, its source is left alone, but the event is still
// raised and the answer is true. An unknown key gives false and raises nothing.
bool AudioManager::PlayBGM(int key, float fadeDuration) {
    CDebug::Log("bgmList.ContainsKey[{}] : {}:{}", key, bgmList.contains(key), bgmList.size());
    for (const auto& [each, source] : bgmList) CDebug::Log("key : {}, Value : {}", each, source->Clip());
    if (!bgmList.contains(key)) return false;
    AudioSource* source = bgmList[key];
    CDebug::Log("BGM : {}", source);
    if (!currentBGM) {
        PlayNewBgm(source, fadeDuration);
    } else if (currentBGM != source) {
        // A fade still under way has to end first, or two would step the same volume.
        routine.Stop();
        const RoutineHandle fade = StartRoutine(FadeOutBGM(source, fadeDuration));
        // After a silent music the fade-out is over already, and the fade-in has taken its place.
        if (fade.IsRunning()) routine = fade;
    }
    OnBGMStarted.Raise();
    return true;
}

// The clip is only a way to name a music that is loaded already: its text is compared with those
// in bgmList. Without a match the key is -1.
void AudioManager::PlayBGM(const AudioClipPtr& clip, float fadeDuration) {
    const int key = GetBGMKey(ToText(clip));
    CDebug::LogError("{} : {}", clip, key);
    PlayBGM(key, fadeDuration);
}

int AudioManager::GetBGMKey(const std::string& filename) const {
    const auto found = std::ranges::find_if(bgmList, [&](const auto& entry) {
        CDebug::Log("{} = {}", entry.first, entry.second);
        return ToText(entry.second->Clip()) == filename;
    });
    const int key = found == bgmList.end() ? -1 : found->first;
    CDebug::Log("GetBGMKEY {}", key);
    return key;
}

void AudioManager::PauseBGM() {
    if (!currentBGM) return;
    currentBGM->Pause();
    OnBGMStopped.Raise();
}

void AudioManager::ResumeBGM() {
    if (!currentBGM) return;
    currentBGM->UnPause();
    OnBGMStarted.Raise();
}

// The event is raised at once, while the music may still be fading.
void AudioManager::StopBGM() {
    if (currentBGM) routine = StartRoutine(StopBGMFade(kStopFade));
    OnBGMStopped.Raise();
}

void AudioManager::PlayNewBgm(AudioSource* source, float duration) {
    CDebug::LogError("PlayNewBGM : {}, {}", source->Clip(), duration);
    // Set before the fade starts, because FadeInBGM works on currentBGM and runs up to its first
    // wait at once.
    currentBGM = source;
    source->Play();
    routine.Stop();
    routine = StartRoutine(FadeInBGM(duration));
}

Routine AudioManager::FadeInBGM(float duration) {
    currentBGM->SetVolume(0);
    // With a bgmVolume of 0.25 the steps are 0.1, 0.2 and 0.25, so the fade is over after three
    // waits of ten. The bound of 1 lets it end there even if bgmVolume is higher.
    while (currentBGM->Volume() < std::min(bgmVolume, 1.0f)) {
        currentBGM->SetVolume(std::min(Stepped(currentBGM->Volume(), 1), bgmVolume));
        co_await Seconds(duration / kFadeSteps);
    }
}

// From volume 1 this takes ten steps, from 0.25 only three. At 0 it doesn't wait at all, and the
// source stops within the call that started the routine.
Routine AudioManager::StopBGMFade(float duration) {
    while (currentBGM->Volume() > 0) {
        currentBGM->SetVolume(Stepped(currentBGM->Volume(), -1));
        co_await Seconds(duration / kFadeSteps);
    }
    currentBGM->Stop();
}

// The next music starts only after the old one has stopped, so a change with two full fades lasts
// twice the duration.
Routine AudioManager::FadeOutBGM(Handle<AudioSource> next, float duration) {
    co_await StopBGMFade(duration);
    PlayNewBgm(next, duration);
}

void AudioManager::PlayBGMSequence(std::vector<int> keys) {
    routineSequence.Stop();
    routineSequence = StartRoutine(BGMSequence(std::move(keys)));
}

Routine AudioManager::BGMSequence(std::vector<int> keys) {
    // The remainder brings the index back to the start: three keys play as 0, 1, 2, 0. An empty
    // list fails the condition before any remainder by zero is taken. The keys are taken by value,
    // since the routine outlives the call that started it.
    for (std::size_t indexBGM = 0; !keys.empty(); indexBGM = (indexBGM + 1) % keys.size()) {
        const int key = keys[indexBGM];
        if (!PlayBGM(key, kSequenceFade)) throw std::out_of_range(Format("There is no music {}", key));
        // The wait runs from the moment the music was asked for, so it includes the fade-out of
        // the one before.
        co_await Seconds(bgmList[key]->Clip()->Length());
    }
}

bool AudioManager::PlaySFX(const std::string& key) {
    if (!sfxCache.contains(key)) return false;
    AudioSource* player = GetSFXPlayer();
    // The player may have served another effect before, so clip and volume are set each time.
    player->SetClip(sfxCache[key]);
    player->SetVolume(sfxVolume);
    player->Play();
    return true;
}

void AudioManager::LoadSFX(const std::string& key, const std::string& path) {
    if (!sfxCache.contains(key)) sfxCache[key] = GetAudioClip(path);
}

// A key that is taken keeps its music, and the new path isn't even read. The source is made only
// once there is a clip, so a failed load leaves no empty one behind.
void AudioManager::LoadBGM(int key, const std::string& path) {
    const AudioClipPtr clip = bgmList.contains(key) ? nullptr : GetAudioClip(path);
    if (clip) (bgmList[key] = GetAudioSource(AudioType::BGM))->SetClip(clip);
}

// The path is taken by value because the routine waits a frame before it reads it, when the
// caller's string may be gone. The callback comes with or without a clip.
Routine AudioManager::LoadBGMAsync(int key, std::string path, Action onLoaded) {
    co_await NextFrame();
    if (const AudioClipPtr clip = GetAudioClip(path)) {
        AudioSource* source = GetAudioSource(AudioType::BGM);
        source->SetClip(clip);
        AddBGM(key, source);
    }
    if (onLoaded) onLoaded();
}

void AudioManager::PlayBGMAsync(int key, const std::string& path, float fadeInDuration) {
    StartRoutine(LoadBGMAsync(key, path, [=, this] { PlayNewBgm(bgmList.at(key), fadeInDuration); }));
}

void AudioManager::LoadAllBGMAsync() { StartRoutine(LoadBGMAsync(0, "Audios/menu_theme", nullptr)); }

void AudioManager::AddBGM(int key, AudioSource* source) {
    CDebug::LogError("AddBGM : {}, {}", key, source->Clip());
    // Unlike LoadBGM, which passes over a taken key, this throws; emplace has then left the first
    // source in place.
    if (!bgmList.emplace(key, source).second) throw std::invalid_argument(Format("There is a music {} already", key));
}

void AudioManager::UnloadAll() {
    // The sources are stopped first, because SourcesOf finds them through the lists that are
    // cleared next.
    for (const AudioType type : {AudioType::BGM, AudioType::SFX}) {
        for (AudioSource* source : SourcesOf(type)) source->Stop();
    }
    bgmList.clear();
    sfxList.clear();
    sfxCache.clear();
}

AudioClipPtr AudioManager::GetAudioClip(const std::string& path) { return Resources::Get<AudioClip>(path); }

AudioSource* AudioManager::GetAudioSource(AudioType type) {
    AudioSource* source = Object()->AddComponent<AudioSource>();
    source->SetVolume(type == AudioType::BGM ? bgmVolume : sfxVolume);
    source->SetMute(type == AudioType::BGM ? _isMuteBGM : _isMuteSFX);
    return source;
}

// Gives a source that isn't playing, and adds one to the pool only when all are busy, so that
// effects can overlap without cutting each other off.
AudioSource* AudioManager::GetSFXPlayer() {
    const auto idle = std::ranges::find_if(sfxList, [](AudioSource* player) { return !player->IsPlaying(); });
    return idle != sfxList.end() ? *idle : sfxList.emplace_back(GetAudioSource(AudioType::SFX));
}

REFLECT(AudioManager) {
    FIELDS(bgmVolume, sfxVolume);
    PROPERTIES(isMuteBGM, isMuteSFX);
    METHODS(UpdateAudioVolume, PauseBGM, ResumeBGM, StopBGM);
}

}  // namespace narvelle
