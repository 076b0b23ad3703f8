#pragma once

#include "platform/base/Event.h"

namespace narvelle {

/// A component that wraps an outside service. The `ThirdPartyManager` passes the game's lifecycle on to it.
class IThirdParty {
public:
    virtual ~IThirdParty() = default;

    Event<IThirdParty*> OnInitialized;

    bool Initialized() const { return _initialized; }
    bool Started() const { return _started; }
    bool Paused() const { return _paused; }

    /// Ends in `ReportReady`, at once or later. Until then the game's start-up waits.
    virtual void Initialize() { ReportReady(); }
    virtual void Start() {
        _started = true;
        _paused = false;
    }
    virtual void Stop() { _started = false; }
    virtual void Pause() {
        _started = false;
        _paused = true;
    }
    virtual void Reset() {}
    /// Once a frame while the game runs.
    virtual void Update() {}

protected:
    void ReportReady() {
        _initialized = true;
        OnInitialized.Raise(this);
    }

private:
    bool _initialized = false;
    bool _started = false;
    bool _paused = false;
};

}  // namespace narvelle
