#pragma once

#include <vector>

#include "core/engine/IEngine.h"

namespace narvelle {

/// The usual lifecycle: each operation sets the flags and reports at once, so an override calls it last. A manager
/// derives from `AbstractEngine<T>`, or from this and a singleton behaviour if it is a scene component.
///
///     void StoryManager::PreInit() {
///         InitializeAfter(G::Player());
///         AbstractEngine::PreInit();
///     }
///     void StoryManager::InitializeEngine() {
///         if (!CanInitialize()) return;
///         ...
///         AbstractEngine::InitializeEngine();
///     }
class EngineBase : public IEngine {
public:
    /// Seconds between two calls of `UpdateEngine`.
    virtual double UpdateInterval() const { return 0.1; }

    void PreInit() override;
    void InitializeEngine() override;
    void StartEngine() override;
    void PauseEngine() override;
    void StopEngine() override;
    void ResetEngine() override;
    /// Calls `UpdateEngine` at most once; the rest of the time carries over.
    void UpdateTimeElapsed(double timeElapsed) override;
    virtual void UpdateEngine() {}

protected:
    /// Has `InitializeEngine` called again whenever one of these engines reports, until this one is initialised.
    template <class... Engines>
    void InitializeAfter(Engines*... engines) {
        (Await(_initializeGate, engines), ...);
    }
    /// The same for `StartEngine`.
    template <class... Engines>
    void StartAfter(Engines*... engines) {
        (Await(_startGate, engines), ...);
    }
    /// Not initialised yet, while every engine given to `InitializeAfter` is.
    bool CanInitialize() const { return IsOpen(_initializeGate); }
    /// Not started yet, while every engine given to `StartAfter` is.
    bool CanStart() const { return IsOpen(_startGate); }
    /// Inside `UpdateEngine`: the time of every frame since the update before. A timer of the engine adds this; one
    /// that added the last frame's time would miss the frames that did not update.
    double TimeSinceLastUpdate() const { return _timeSinceLastUpdate; }

private:
    struct Gate {
        EventEngine IEngine::*Report;
        bool (IEngine::*IsDone)() const;
        void (IEngine::*Operation)();
        std::vector<IEngine*> Awaited;
    };

    void Await(Gate& gate, IEngine* engine);
    bool IsOpen(const Gate& gate) const;

    Gate _initializeGate{&IEngine::OnInitialized, &IEngine::Initialized, &IEngine::InitializeEngine, {}};
    Gate _startGate{&IEngine::OnStarted, &IEngine::Started, &IEngine::StartEngine, {}};
    Owner _gateListener;
    double _timeElapsed = 0;
    double _timeCollected = 0;
    double _timeSinceLastUpdate = 0;
};

}  // namespace narvelle
