#pragma once

#include "platform/base/DateTime.h"

namespace narvelle {

/// Where `DateTime::Now` comes from.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime LocalNow() const = 0;
    virtual DateTime UtcNow() const = 0;
};

/// The device's clock, which serves unless another is provided.
class SystemClock : public Clock {
public:
    DateTime LocalNow() const override;
    DateTime UtcNow() const override;
};

/// A clock that moves only when it is told to. Its time zone is UTC.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(DateTime start) : _now(start) {}

    DateTime LocalNow() const override { return _now; }
    DateTime UtcNow() const override { return _now; }
    void Advance(TimeSpan span) { _now = _now + span; }

private:
    DateTime _now;
};

}  // namespace narvelle
