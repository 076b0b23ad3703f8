/*
 * Plays the mixed sound through SDL's default output. The constructor opens the device, which SDL
 * leaves paused, so the callback can't run before Start has stored the fill function. OpenDefault
 * hands out a device only when opening it worked.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

namespace narvelle {
namespace {

/// Sends what a sound library writes to the terminal nowhere while it lives. Without a sound card, ALSA's library
/// writes a screenful there when it is asked for one.
class QuietTerminal {
public:
    QuietTerminal() : _saved(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        // When the old target could not be saved, nothing is redirected, since it could not be put
        // back.
        if (_saved >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) close(nowhere);
    }
    QuietTerminal(const QuietTerminal&) = delete;
    ~QuietTerminal() {
        if (_saved < 0) return;
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }

private:
    int _saved;
};

class SdlAudioDevice : public AudioDevice {
public:
    SdlAudioDevice() {
        const QuietTerminal quiet;
        _initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        SDL_AudioSpec format{.freq = kRate, .format = AUDIO_F32SYS, .channels = 2, .samples = 2048, .userdata = this};
        format.callback = [](void* self, Uint8* bytes, int size) {
            auto* frames = reinterpret_cast<StereoFrame*>(bytes);
            // SDL counts in bytes: 2048 frames of two 4-byte floats arrive as 16,384 and are
            // passed on as 2048.
            static_cast<SdlAudioDevice*>(self)->_fill({frames, size / sizeof(StereoFrame)});
        };
        // No changes to the format are allowed, so SDL converts where the hardware differs and the
        // callback gets stereo floats at kRate.
        if (_initialised) _id = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    }

    ~SdlAudioDevice() override {
        // Closing waits for a running callback, so _fill is still there while it is used.
        if (IsOpen()) SDL_CloseAudioDevice(_id);
        if (_initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool IsOpen() const { return _id != 0; }

    void Start(Fill fill) override {
        _fill = std::move(fill);
        SDL_PauseAudioDevice(_id, 0);
    }

    void Stop() override { SDL_PauseAudioDevice(_id, 1); }

private:
    bool _initialised = false;
    SDL_AudioDeviceID _id = 0;
    Fill _fill;
};

}  // namespace

std::shared_ptr<AudioDevice> AudioDevice::OpenDefault() {
    const auto device = std::make_shared<SdlAudioDevice>();
    return device->IsOpen() ? device : nullptr;
}

}  // namespace narvelle
