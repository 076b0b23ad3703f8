#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/Placement.h"

namespace narvelle {

/// What a player could see and reach at one moment. It must not be kept over a frame.
///
/// A thing is asked for by an object's name, by a path `a/b` for a b anywhere below an a, or else by a label's text.
class ScreenReader {
public:
    ScreenReader();

    /// From back to front. Texts that are faint, clipped away or behind a screen-filling image are left out.
    std::vector<std::string> Texts() const;
    /// Whether such an object shows anything, or a visible text contains it.
    bool Shows(std::string_view what) const;
    /// The objects of that name or text that nothing covers, in the tree's order; those that need scrolling to count.
    /// A whole text is preferred to a part of one.
    std::vector<SceneObject*> Reachable(std::string_view what) const;
    /// A world point at which a press gets to the object.
    std::optional<Vec2> PressPoint(SceneObject& object) const;
    /// False for a control, or a part of one, that is disabled.
    static bool IsEnabled(SceneObject& object);

    /// Why it can't be pressed, for an error message.
    std::string Obstacle(std::string_view what) const;
    /// The texts and the controls on the screen, for an error message.
    std::string Describe() const;

private:
    bool IsReachable(SceneObject& object) const;
    bool Reaches(SceneObject& object, Vec2 point) const;

    std::vector<Placement> _all;
    std::vector<Placement> _visible;
};

}  // namespace narvelle
