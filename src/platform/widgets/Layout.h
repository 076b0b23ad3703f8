#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace narvelle {

/// A component that sizes or places objects. It asks for its turn, and gets one before the frame is drawn.
class Arranger {
protected:
    ~Arranger() = default;

    void RequestArrange(const Component& self);
    virtual void Arrange() = 0;

private:
    friend class Layout;

    bool _requested = false;
};

/// Runs the arrangers that have asked for it, and no others.
class Layout {
public:
    /// Brings every size and position up to date. The frame does so by itself; call it when you need them now.
    static void Flush();

private:
    friend class Arranger;

    struct Request {
        Handle<const Component> Requester;
        Arranger* Target;
        int Depth = 0;
    };

    std::vector<Request> _requests;
};

}  // namespace narvelle
