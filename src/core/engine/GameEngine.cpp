/*
 * Runs the registered engines through their phases as one. RunPhase sets how many reports to
 * expect and calls the operation on each engine; the engines answer through their events, and the
 * Handle methods count down until the last report ends the phase for the root. The phases share
 * the one counter _numOfProcess, so it speaks for the phase begun last. Some phases lead on to the
 * next: initialising to StartEngine, a stop during a reset to the reset pass, and a finished reset
 * to InitializeEngine.
 */
#include "core/engine/GameEngine.h"

#include <algorithm>

#include "core/Accessor.h"
#include "core/CDebug.h"
#include "core/time/ODateTime.h"
#include "platform/base/Time.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

G_ACCESSOR(Engine, GameEngine);

void GameEngine::AddSubEngine(IEngine* engine) {
    CDebug::Log("AddSubEngine : {}", engine);
    _engineList.push_back(engine);
    engine->OnInitialized.Subscribe(this, &GameEngine::HandleInitialized);
    engine->OnStarted.Subscribe(this, &GameEngine::HandleStarted);
    engine->OnPaused.Subscribe(this, &GameEngine::HandlePaused);
    engine->OnStopped.Subscribe(this, &GameEngine::HandleStopped);
    engine->OnReset.Subscribe(this, &GameEngine::HandleReset);
}

void GameEngine::PreInit() {
    for (IEngine* engine : _engineList) engine->PreInit();
}

void GameEngine::InitializeEngine() {
    if (_initialized || _initializing) return;
    CDebug::Log("InitializeEngine : {}", EngineCount());
    _initializing = true;
    RunPhase(&IEngine::InitializeEngine);
}

void GameEngine::StartEngine() {
    if (_started || _starting) return;
    std::vector<IEngine*> ready;
    for (IEngine* engine : _engineList) {
        // Engines already running are skipped, so a start that follows a partial one reaches just
        // the rest.
        if (!engine->Started() && (_initialized || engine->Initialized())) ready.push_back(engine);
    }
    // With nothing to start, no report would come to clear _starting, and later starts would be
    // turned away.
    if (ready.empty()) return;
    CDebug::Log("StartEngine : {}", EngineCount());
    _startTime = ODateTime::Now().Ticks();
    _starting = true;
    RunPhase(&IEngine::StartEngine, ready);
}

void GameEngine::PauseEngine() {
    CDebug::Log("PauseEngined game engine...");
    if (_paused || _pausing) return;
    CDebug::Log("PauseEngine...");
    _pausing = true;
    RunPhase(&IEngine::PauseEngine);
}

void GameEngine::StopEngine() {
    if (_stopping) return;
    CDebug::Log("StopEngine...");
    _stopping = true;
    RunPhase(&IEngine::StopEngine);
}

void GameEngine::ResetEngine() {
    if (std::exchange(_resetting, true)) return;
    // A started root has to stop first; HandleStopped then sees _resetting and begins the reset
    // pass.
    _started ? StopEngine() : RunResetPass();
}

void GameEngine::UpdateTimeElapsed(double timeElapsed) {
    if (!Running()) return;
    for (IEngine* engine : _engineList) {
        if (engine->UseUpdate() && engine->Started() && (engine->Initialized() || engine->UpdateImmediately())) {
            RunLogged([&] { engine->UpdateTimeElapsed(timeElapsed); });
        }
    }
    OnUpdate.Raise(this);
}

void GameEngine::OnFrame() { UpdateTimeElapsed(Time::Delta()); }

void GameEngine::OnAppPause(bool paused) {
    CDebug::Log("OnAppPause : {}, Initialized : {}, Started : {}, Paused : {}", paused, _initialized, _started,
                _paused);
    if (_initialized || _partlyStarted) paused ? PauseEngine() : StartEngine();
}

void GameEngine::OnAppQuit() {
    if (_initialized || _partlyStarted) PauseEngine();
}

void GameEngine::RunPhase(void (IEngine::*operation)(), const std::vector<IEngine*>& engines) {
    // Set before the loop, because an engine may report from inside its own call.
    _numOfProcess = static_cast<int>(engines.size());
    for (IEngine* engine : engines) (engine->*operation)();
}

void GameEngine::RunResetPass() {
    CDebug::Log("ResetEngine...");
    RunPhase(&IEngine::ResetEngine);
}

bool GameEngine::CountReport(IEngine* sender, std::string_view outcome, std::string_view counterName) {
    --_numOfProcess;
    CDebug::Log("SubEngine '{}' {}...", sender, outcome);
    CDebug::Log("{} : {}", counterName, _numOfProcess);
    return _numOfProcess <= 0;
}

void GameEngine::HandleInitialized(IEngine* sender) {
    _initialized = CountReport(sender, "initialized");
    // With five engines, the first report leaves the counter at 4, so listeners get 1 of 5.
    OnSubEngineInitialized.Raise(sender, EngineCount() - _numOfProcess, EngineCount());
    if (!_initialized) return;
    CDebug::Log("Main Engine Initialized... : {}, {}", _numOfProcess, EngineCount());
    OnInitialized.Raise(this);
    _initializing = false;
    StartEngine();
}

void GameEngine::HandleStarted(IEngine* sender) {
    _started = CountReport(sender, "started");
    if (!_started) return;
    if (!_initialized) {
        CDebug::Log("Main Engine Started, but for what is still initialising...");
        // Clearing these lets StartEngine past its guard once the rest are initialised. If four of
        // five engines were ready, AwaitInitialization sets the counter to 1; the fifth engine's
        // report brings it to 0, and the start that follows picks up that engine alone.
        _started = _paused = _starting = false;
        _partlyStarted = true;
        return AwaitInitialization();
    }
    CDebug::Log("Main Engine Started...");
    OnStarted.Raise(this);
    _paused = _starting = _partlyStarted = false;
}

void GameEngine::HandlePaused(IEngine* sender) {
    _paused = CountReport(sender, "paused");
    if (!_paused) return;
    CDebug::Log("Main Engine Paused...");
    // StartEngine also serves as the resume, and its guard would return if this stayed true.
    _started = false;
    OnPaused.Raise(this);
    _pausing = false;
    if (!_initialized) AwaitInitialization();
}

void GameEngine::HandleStopped(IEngine* sender) {
    // The root counts as started until the last engine has stopped.
    _started = !CountReport(sender, "stopped", "NumOfProcess");
    if (_started) return;
    CDebug::Log("Main Engine Stopped...");
    OnStopped.Raise(this);
    _stopping = false;
    if (_resetting) RunResetPass();
}

void GameEngine::HandleReset(IEngine* sender) {
    _initialized = !CountReport(sender, "reset");
    CDebug::Log("Initialized : {}, numOfProcess {}[{}]", _initialized, _numOfProcess, _initializing);
    if (_initialized) return;
    CDebug::Log("Main Engine Reset...");
    OnReset.Raise(this);
    // _initializing has to be false here, or the guard in InitializeEngine would turn the next
    // call away.
    _initializing = _resetting = false;
    InitializeEngine();
}

void GameEngine::AwaitInitialization() {
    _numOfProcess = static_cast<int>(
        std::ranges::count_if(_engineList, [](const IEngine* engine) { return !engine->Initialized(); }));
}

REFLECT(GameEngine) { PROPERTIES(Initialized, Started, Paused, StartTime); }

}  // namespace narvelle
