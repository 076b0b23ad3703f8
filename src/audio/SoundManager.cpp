/*
 * Plays background music on a growing pool of audio sources, with fades, and reports its start,
 * progress and end through events. Starting and stopping pass through Request, which lets one in
 * at a time: _processingBGM stays set until the music begins or RaiseStop reports its end. Both
 * hand a Fade to startFading, which makes a running fade leave off before it starts the new one.
 * UpdateTimeElapsed watches _currentBGMSource and reports a music that ran out.
 */
#include "audio/SoundManager.h"

#include "content/AssetBundleManager.h"
#include "content/DownloadEngine.h"
#include "core/Accessor.h"
#include "core/Refuse.h"
#include "platform/base/Time.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

G_ACCESSOR(Sound, SoundManager);

void SoundManager::PreInit() {
    InitializeAfter(G::Download());
    CDebug::Log("SoundManager PreInit");
    EngineBase::PreInit();
}

void SoundManager::InitializeEngine() {
    if (!CanInitialize()) return;
    CDebug::Log("SoundManager Initialized...");
    EngineBase::InitializeEngine();
}

void SoundManager::StartEngine() {
    CDebug::Log("SoundManager.StartEngine...");
    EngineBase::StartEngine();
}

void SoundManager::PauseEngine() {
    CDebug::Log("SoundManager.PauseEngine...");
    EngineBase::PauseEngine();
}

void SoundManager::StopEngine() {
    CDebug::Log("SoundManager.StopEngine...");
    EngineBase::StopEngine();
}

void SoundManager::ResetEngine() {
    CDebug::Log("SoundManager.ResetEngine...");
    EngineBase::ResetEngine();
}

void SoundManager::UpdateTimeElapsed(double) {
    AudioSource* source = _currentBGMSource;
    if (IsBGMPaused || !source || !source->Clip() || !_playingBGM) return;
    // A time of 0 is passed over, so a source that is back at 0 after its end doesn't wipe out the
    // last position heard.
    if (source->Time() > 0) _bgmLastPosition = source->Time();
    // Fades the end of a clip: with FadeDuration 2 and 0.5 seconds left, the volume is a quarter
    // of BGMVolume. A running fade sets the volume itself, so it is left alone meanwhile.
    if (!_processingBGM && !_fading) {
        const float remaining = source->Clip()->Length() - _bgmLastPosition;
        source->SetVolume(BGMVolume() * std::min(1.0f, remaining / FadeDuration));
    }
    if (source->IsPlaying()) return OnBGMPlaying.Raise(source, _bgmLastPosition);
    // A stop that is under way reports the end itself; a second report would stop whatever follows.
    if (_processingBGM) return;
    RaiseStop(true, _bgmLastPosition);
    CDebug::Log("After : isPlaying[{}, {}]", source->IsPlaying(), _playingBGM);
}

void SoundManager::LoadBGM(const std::string& name, const ClipCallback& onLoad) {
    // A missing resource is cached as null too, so it is looked up once, and doPlayBGM turns it
    // down.
    if (!_bgmList.contains(name)) _bgmList[name] = Resources::Get<AudioClip>("album-001/" + name);
    if (onLoad) onLoad(_bgmList[name]);
}

void SoundManager::LoadBGM(const AudioClipPtr& clip, const ClipCallback& onLoad) {
    if (clip) _bgmList.emplace(clip->Name(), clip);
    if (onLoad) onLoad(clip);
}

bool SoundManager::Request(const std::function<bool()>& request) {
    // On success the flag stays set until the music begins or RaiseStop clears it. A failed
    // request must free it here, or the later ones would be refused.
    if (std::exchange(_processingBGM, true)) return Refuse("BGM Source is in process !!!");
    if (request()) return true;
    _processingBGM = false;
    return false;
}

bool SoundManager::PlayBGM(const std::string& name, float fadeDuration, float position) {
    LoadBGM(name);
    return Request([&] { return doPlayBGM(_bgmList[name], fadeDuration, position); });
}

bool SoundManager::PlayBGM(const AudioClipPtr& clip, float fadeDuration, float position) {
    LoadBGM(clip, nullptr);
    return Request([&] { return doPlayBGM(clip, fadeDuration, position); });
}

bool SoundManager::doPlayBGM(const AudioClipPtr& clip, float fadeDuration, float position) {
    if (!clip) return false;
    CDebug::Log("Play BGM : {} : {} : {} : [Vol:{}]", clip, clip->Length(), fadeDuration, BGMVolume());
    AudioSource* source = getUnusedAudioSource();
    source->SetClip(clip);
    source->SetVolume(0);
    source->SetMute(IsBGMMuted);
    source->SetTime(position);
    CDebug::Log("startPosition : {}", source->Time());
    _currentBGMSource = source;
    // The pause belonged to the music before; left set, it would keep this one silent and unwatched.
    IsBGMPaused = false;

    // Runs from startFading once the earlier fade has ended. The flags change before the event, so
    // a listener can make its next request at once. The lambdas capture copies because they may
    // run after this method has returned.
    const auto begin = [=, this] {
        source->Play();
        CDebug::Log("onBGMPlay... : {}({}, {})", clip, source->IsPlaying(), position);
        _playingBGM = true;
        _processingBGM = false;
        OnBGMPlay.Raise(source, true, position);
    };
    const auto step = [=, this](float fraction) { source->SetVolume(BGMVolume() * fraction); };
    // A fade-in that the next music cuts short leaves this one at the level it had reached, beneath the next.
    StartRoutine(startFading({fadeDuration, 0, step, begin, nullptr}));
    return true;
}

bool SoundManager::StopBGM() {
    if (!_currentBGMSource) return Refuse("_currentBGMSource is NULL !!!");
    return StopBGM(ToText(_currentBGMSource->Clip()), 0);
}

bool SoundManager::StopBGM(const std::string& name, float fadeDuration) {
    const auto found = _bgmList.find(name);
    return RequestStop(name, found == _bgmList.end() ? nullptr : found->second, fadeDuration);
}

bool SoundManager::StopBGM(const AudioClipPtr& clip, float fadeDuration) {
    const bool cached = std::ranges::any_of(_bgmList, [&](const auto& entry) { return entry.second == clip; });
    return RequestStop(ToText(clip), cached ? clip : nullptr, fadeDuration);
}

bool SoundManager::RequestStop(const std::string& name, const AudioClipPtr& cached, float fadeDuration) {
    if (IsBGMPaused) fadeDuration = 0;
    CDebug::Log("StopBGM[IsBGMPaused : {}]({}, {}) : onBGMProcess({})", IsBGMPaused, name, fadeDuration,
                _processingBGM);
    return Request([&] { return cached ? doStopBGM(cached, fadeDuration) : Refuse("BGM '{}' not found !!!", name); });
}

bool SoundManager::doStopBGM(const AudioClipPtr& clip, float fadeDuration) {
    CDebug::Log("Stop BGM : {} : {} : {}", clip, clip->Length(), fadeDuration);
    AudioSource* source = getUsedAudioSource(clip);
    if (!source) return Refuse("No Used AudioSource found for clip '{}' !!!", clip);
    _currentBGMSource = source;
    if (fadeDuration <= 0) fadeDuration = FadeDuration;
    const float remaining = clip->Length() - source->Time();

    const auto end = [=, this] {
        // Position and success are read before Stop and before the pause flag is cleared, as both
        // would change them. A paused source doesn't report playing, hence the second test.
        const float lastPosition = source->Time();
        const bool success = source->IsPlaying() || IsBGMPaused;
        if (!success) CDebug::LogError("BGM already stopped !!!");
        IsBGMPaused = false;
        source->Stop();
        RaiseStop(success, lastPosition);
    };
    const auto step = [=, this](float fraction) { source->SetVolume(BGMVolume() * (1 - fraction)); };
    // Near the end the fade starts part-way: with a fade of 3 and 1 second remaining, Elapsed
    // begins at 2, so the volume starts from about a third and runs out with the clip.
    StartRoutine(startFading({fadeDuration, std::max(0.0f, fadeDuration - remaining), step, nullptr, end}));
    return true;
}

void SoundManager::RaiseStop(bool success, float lastPosition) {
    CDebug::Log("onBGMStop... : {}({}, {})", _currentBGMSource->Clip(), _currentBGMSource->IsPlaying(), lastPosition);
    // Cleared before the event, because MusicManager may answer a stop with the next PlayBGM,
    // which Request would refuse.
    _playingBGM = _processingBGM = false;
    OnBGMStop.Raise(_currentBGMSource, success, lastPosition);
}

Routine SoundManager::startFading(Fade next) {
    CDebug::Log("startFading : {}", _fading);
    // Asks the running fade to leave its loop and waits until it has. Resetting the flag before
    // the wait would let the old fade run to its full length.
    _stopFading = true;
    while (_fading) {
        CDebug::Log("Wait for fading to finish...");
        co_await Seconds(0.1);
    }
    _stopFading = false;
    StartRoutine(fade(next));
    if (next.OnBegun) next.OnBegun();
}

Routine SoundManager::fade(Fade current) {
    CDebug::Log("Fading : {}", _fading);
    if (std::exchange(_fading, true)) throw std::logic_error("Fading is in process !!!");
    if (IsBGMPaused) {
        // With 0 the loop below is skipped and OnEnd runs at once, so stopping a paused music
        // doesn't wait for a fade.
        current.Duration = 0;
    } else if (current.Duration <= 0) {
        CDebug::LogWarning("fadeDuration parameter set to {}, default value[{}] will be used instead...",
                           current.Duration, FadeDuration);
        current.Duration = FadeDuration;
    }
    CDebug::Log("fade({})", current.Duration);
    while (current.Duration > current.Elapsed && !_stopFading) {
        // Each step passes on the share done: with Duration 2 and frames of 0.5, that is 0.25,
        // 0.5, 0.75 and 1. A pause holds the fade where it is.
        if (!IsBGMPaused) current.OnStep((current.Elapsed += Time::Delta()) / current.Duration);
        co_await NextFrame();
    }
    // Cleared before OnEnd, which may start the next music from within; startFading then needn't
    // wait.
    _fading = false;
    CDebug::Log("Fading completed !!!");
    if (current.OnEnd) current.OnEnd();
}

bool SoundManager::SetBGMPaused(bool paused) {
    if (!_currentBGMSource) return Refuse("_currentBGMSource is NULL !!!");
    paused ? _currentBGMSource->Pause() : _currentBGMSource->UnPause();
    // UpdateTimeElapsed stands still while this is set; otherwise the paused source would look
    // finished and a stop would be raised.
    IsBGMPaused = paused;
    return true;
}

bool SoundManager::Seek(float position) {
    if (_currentBGMSource) _currentBGMSource->SetTime(position);
    return _currentBGMSource != nullptr;
}

bool SoundManager::WatchBGM(const AudioClipPtr& clip) {
    AudioSource* source = getUsedAudioSource(clip);
    // A request under way keeps its source, since RaiseStop reports _currentBGMSource; true then
    // still means that the clip has a source.
    if (source && !_processingBGM) {
        _currentBGMSource = source;
        _playingBGM = true;
    }
    return source != nullptr;
}

void SoundManager::SetBGMMuted(bool muted) {
    IsBGMMuted = muted;
    for (AudioSource* source : _audioSources) {
        source->SetMute(muted);
        source->SetVolume(BGMVolume());
    }
}

void SoundManager::LoadSFX(const std::string& name, ClipCallback onLoad) {
    // A cached name returns without calling onLoad, so PlaySFX looks in the list itself.
    if (_sfxList.contains(name)) return;
    G::AssetBundle()->FetchAsset<AudioClip>(name, Guard([this, name, onLoad](AudioClipPtr clip) {
                                                _sfxList[name] = clip;
                                                if (onLoad) onLoad(clip);
                                            }));
}

void SoundManager::PlaySFX(const std::string& name) {
    const auto play = [](AudioClipPtr clip) {
        CDebug::LogError("//TODO #X Play SFX : {} : {}", clip, clip ? clip->Length() : 0);
    };
    _sfxList.contains(name) ? play(_sfxList[name]) : LoadSFX(name, play);
}

void SoundManager::StopSFX(const std::string& name) { CDebug::LogError("//TODO #X Stop SFX : {}", name); }

AudioSource* SoundManager::getUnusedAudioSource() {
    CDebug::Log("getUnusedAudioSource : {}", _audioSources.size());
    for (AudioSource* source : _audioSources) {
        // A paused source isn't playing either and may be taken, which is why MusicManager asks
        // WatchBGM before it resumes. When no source is free, the pool grows by one.
        if (source->IsPlaying()) continue;
        source->Stop();
        return source;
    }
    return _audioSources.emplace_back(Object()->AddComponent<AudioSource>());
}

AudioSource* SoundManager::getUsedAudioSource(const AudioClipPtr& clip) const {
    CDebug::Log("getUsedAudioSource('{}')", clip);
    // A source that has played the clip before still holds it, so the one that sounds now comes first.
    if (_currentBGMSource && _currentBGMSource->Clip() == clip) return _currentBGMSource;
    AudioSource* holder = nullptr;
    for (AudioSource* source : _audioSources) {
        // The first holder is kept unless a later one is playing: with an idle and a sounding
        // source on the same clip, the sounding one wins.
        if (source->Clip() == clip && (!holder || source->IsPlaying())) holder = source;
    }
    return holder;
}

REFLECT(SoundManager) {
    FIELDS(IsBGMMuted, IsSFXMuted, IsBGMPaused, FadeDuration);
    PROPERTIES(Initialized, Started, Paused, BGMVolume, SFXVolume, CurrentBGMSource);
    METHODS(MuteBGM, UnmuteBGM, PauseBGM, UnPauseBGM, Seek);
}

}  // namespace narvelle
