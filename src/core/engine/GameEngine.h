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
    /// Starts the engines that are initialised and not started; the root counts as started once all have.
    void StartEngine() override;
    /// The same, except while the engines are paused. While one waits for what can be long in coming, such as the
    /// account for the game server, this lets the rest of the game run.
    void StartReadyEngines() {
        if (!_paused && !_pausing) StartEngine();
    }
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
    /// Whether engines get time: all of them, or those that were started before the rest were initialised.
    bool Running() const { return _started || (_partlyStarted && !_paused); }
    void RunPhase(void (IEngine::*operation)(), const std::vector<IEngine*>& engines);
    void RunPhase(void (IEngine::*operation)()) { RunPhase(operation, _engineList); }
    void RunResetPass();
    /// Counts one report; true when no more are expected.
    bool CountReport(IEngine* sender, std::string_view outcome, std::string_view counterName = "numOfProcess");

    void HandleInitialized(IEngine* sender);
    void HandleStarted(IEngine* sender);
    void HandlePaused(IEngine* sender);
    void HandleStopped(IEngine* sender);
    void HandleReset(IEngine* sender);
    /// After a phase that ran while an engine was still initialising, the counter waits for that engine again.
    void AwaitInitialization();

    std::vector<IEngine*> _engineList;
    std::int64_t _startTime = 0;
    int _numOfProcess = 0;  ///< reports still expected by whichever phase began last
    bool _initializing = false;
    bool _starting = false;
    bool _pausing = false;
    bool _stopping = false;
    bool _resetting = false;
    /// Some engines were started while another was still initialising.
    bool _partlyStarted = false;
};

}  // namespace narvelle
