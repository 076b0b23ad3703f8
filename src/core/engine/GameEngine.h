#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "core/engine/IEngine.h"

namespace narvelle {

/// Carries the engine that reported, how many have reported so far, and how many there are.
using SubEngineEvent = Event<IEngine*, int, int>;

/// The root engine. It drives each phase on all engines in the order of their registration, counts their reports and
/// feeds them the frame's time. Starting follows initialising by itself.
class GameEngine : public PersistentSingletonBehaviour<GameEngine>, public IEngine {
public:
    EventEngine OnUpdate;
    SubEngineEvent OnSubEngineInitialized;

    const std::vector<IEngine*>& EngineList() const { return _engineList; }
    /// The game clock's ticks at the beginning of the last start phase.
    std::int64_t StartTime() const { return _startTime; }

    void AddSubEngine(IEngine* engine);

    void PreInit() override;
    void InitializeEngine() override;
    void StartEngine() override;
    void PauseEngine() override;
    void StopEngine() override;
    /// Stops, resets and initialises everything again.
    void ResetEngine() override;
    void UpdateTimeElapsed(double timeElapsed) override;

    void OnFrame() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

private:
    int EngineCount() const { return static_cast<int>(_engineList.size()); }
    void RunPhase(void (IEngine::*operation)());
    void RunResetPass();
    /// Counts one report; true when no more are expected.
    bool CountReport(IEngine* sender, std::string_view outcome, std::string_view counterName = "numOfProcess");

    void HandleInitialized(IEngine* sender);
    void HandleStarted(IEngine* sender);
    void HandlePaused(IEngine* sender);
    void HandleStopped(IEngine* sender);
    void HandleReset(IEngine* sender);

    std::vector<IEngine*> _engineList;
    std::int64_t _startTime = 0;
    int _numOfProcess = 0;  ///< reports still expected by whichever phase began last
    bool _initializing = false;
    bool _starting = false;
    bool _pausing = false;
    bool _stopping = false;
    bool _resetting = false;
};

}  // namespace narvelle
