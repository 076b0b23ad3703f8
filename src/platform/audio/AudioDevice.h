#pragma once

#include <functional>
#include <memory>
#include <span>

#include "platform/audio/VorbisStream.h"

namespace narvelle {

/// Where the mixed sound goes. When the host provides none, the game is silent and clips follow the frames' time.
class AudioDevice {
public:
    static constexpr int kRate = 48'000;
    using Fill = std::function<void(std::span<StereoFrame>)>;

    /// The machine's sound output; null when it has none.
    static std::shared_ptr<AudioDevice> OpenDefault();

    virtual ~AudioDevice() = default;
    /// From now on the device calls `fill`, on any thread, whenever it wants more.
    virtual void Start(Fill fill) = 0;
    /// When this returns, `fill` is not running and is not called again.
    virtual void Stop() = 0;
};

}  // namespace narvelle
