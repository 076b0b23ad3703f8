#pragma once

#include <string>

#include "platform/base/Event.h"

namespace narvelle {

class IEngine;

/// Carries the engine whose phase ended.
using EventEngine = Event<IEngine*>;

/// The lifecycle of every manager. An engine reports the end of a phase with the matching event, which may come long
/// after the call.
class IEngine {
public:
    virtual ~IEngine() = default;

    EventEngine OnInitialized;
    EventEngine OnStarted;
    EventEngine OnPaused;
    EventEngine OnStopped;
    EventEngine OnReset;

    bool Initialized() const { return _initialized; }
    bool Started() const { return _started; }
    bool Paused() const { return _paused; }
    /// Whether it receives time even before it is initialised.
    virtual bool UpdateImmediately() const { return false; }
    /// Whether it wants time at all.
    virtual bool UseUpdate() const { return false; }

    virtual void PreInit() = 0;
    virtual void InitializeEngine() = 0;
    virtual void StartEngine() = 0;
    virtual void PauseEngine() = 0;
    virtual void StopEngine() = 0;
    virtual void ResetEngine() = 0;
    virtual void UpdateTimeElapsed(double timeElapsed) = 0;

protected:
    bool _initialized = false;
    bool _started = false;
    bool _paused = false;
};

}  // namespace narvelle
