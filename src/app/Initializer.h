#pragma once

#include "platform/scene/Component.h"

namespace narvelle {

/// Boots the engines shortly after the first scene has begun. That scene carries it on the object "Canvas".
class Initializer : public Component {
public:
    /// The scene that a host loads to start the game.
    static constexpr const char* kFirstScene = "0_SceneInitial";

    /// Null when the scene has none.
    static Initializer* Instance();

    void OnCreate() override;
    void OnBegin() override;

private:
    void initialize();
    void InitDebugger();
};

}  // namespace narvelle
