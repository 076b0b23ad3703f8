#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace narvelle {

class Image;
class Label;

/// A screen of a desktop stand-in, from a template in Prefabs/Device/. It lies over the whole game until it is
/// answered.
class DeviceSheet : public Component {
public:
    Handle<Label> textTitle;
    Handle<Label> textBody;

    /// Raised once, with whether the sheet was confirmed. Its widgets can still be read.
    Event<bool> OnClosed;

    static DeviceSheet* Open(const std::string& templateName, const std::string& title, const std::string& body);

    /// Confirms by itself after that much real time, which the image "progress" shows.
    void ConfirmAfter(double seconds);
    void Confirm() { Close(true); }
    void Cancel() { Close(false); }

private:
    Routine CountDown(double seconds, Handle<Image> progress);
    void Close(bool confirmed);
};

}  // namespace narvelle
