/*
 * Keeps an engine's lifecycle flags and lets it wait for other engines. Flags are set before the
 * matching event is raised, because waiting engines check them from inside that event. Each report
 * retries the waiting operation, whose override uses `IsOpen` to decide whether to go on.
 */
#include "core/engine/EngineBase.h"

#include <algorithm>
#include <utility>

#include "core/CDebug.h"

namespace narvelle {

void EngineBase::PreInit() { _initialized = _started = _paused = false; }

void EngineBase::InitializeEngine() {
    CDebug::Log("{}.AbstractEngine.InitializeEngine...", this);
    _initialized = true;
    OnInitialized.Raise(this);
}

void EngineBase::StartEngine() {
    CDebug::Log("AbstractEngine.StartEngine...");
    _started = true;
    _paused = false;
    OnStarted.Raise(this);
}

void EngineBase::PauseEngine() {
    CDebug::Log("{}.AbstractEngine.PauseEngine...", this);
    _paused = true;
    _started = false;
    OnPaused.Raise(this);
}

void EngineBase::StopEngine() {
    CDebug::Log("AbstractEngine.StopEngine...");
    _started = false;
    OnStopped.Raise(this);
}

void EngineBase::ResetEngine() {
    CDebug::Log("AbstractEngine.ResetEngine...");
    _initialized = false;
    OnReset.Raise(this);
}

void EngineBase::UpdateTimeElapsed(double timeElapsed) {
    _timeElapsed += timeElapsed;
    _timeCollected += timeElapsed;
    if (_timeElapsed < UpdateInterval()) return;
    // With an interval of 0.1, a first step of 0.25 updates once, leaves 0.15 for the next call
    // and reports 0.25 as the time since the last update.
    _timeElapsed -= UpdateInterval();
    _timeSinceLastUpdate = std::exchange(_timeCollected, 0);
    UpdateEngine();
}

void EngineBase::Await(Gate& gate, IEngine* engine) {
    gate.Awaited.push_back(engine);
    (engine->*gate.Report).Subscribe(&_gateListener, [this, &gate] {
        if (!(this->*gate.IsDone)()) (this->*gate.Operation)();
    });
}

bool EngineBase::IsOpen(const Gate& gate) const {
    // With nothing awaited, the gate is open until the operation is done.
    return !(this->*gate.IsDone)() && std::ranges::all_of(gate.Awaited, gate.IsDone);
}

}  // namespace narvelle
