#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/base/Context.h"
#include "platform/base/Enum.h"
#include "platform/base/Event.h"
#include "platform/input/PointerRouter.h"
#include "platform/scene/Component.h"

namespace narvelle {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen, in world units. The mouse is a finger while its button is down.
struct Touch {
    int Finger = 0;
    Vec2 Position;
    Vec2 Delta;  ///< in this frame
    TouchPhase Phase = TouchPhase::Began;
    int TapCount = 1;
};

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape };
BOOST_DESCRIBE_ENUM(Key, Backspace, Delete, Left, Right, Home, End, Enter, Escape)

/// This frame's touches and keys. What a host or a test feeds takes effect at the start of the next frame; a finger
/// that goes down and up between two frames is spread over two, so that nobody misses it.
class Input {
public:
    /// In the order in which they went down. A lifted finger stays for the frame in which it lifts.
    static const std::vector<Touch>& Touches() { return Current()._touches; }
    /// The primary pointer is the finger that touched an untouched screen. Only it presses widgets.
    static bool PrimaryDown() { return Current()._primaryDown; }
    static bool PrimaryUp() { return Current()._primaryUp; }
    static bool PrimaryHeld() { return Current()._primary.has_value(); }
    /// Where the primary pointer or the mouse last was.
    static Vec2 PointerPosition() { return Current()._pointerPosition; }

    /// The widget that takes the keyboard, or null.
    static Component* Selected() { return Current()._selected; }
    static void Select(Component* component);
    /// Selects nothing, and ends the press that is under way without a click.
    static void ClearSelection();

    /// True while a tap or a key of the player's is being answered, for the first caller of that tap or key only. What
    /// content starts on its own, such as a trophy's expression, never runs within one.
    static bool TakeGesture();

    static void Press(Vec2 position, int finger = 0) { Feed({Kind::Press, finger, position}); }
    /// A finger that is not down hovers.
    static void Move(Vec2 position, int finger = 0) { Feed({Kind::Move, finger, position}); }
    static void Release(Vec2 position, int finger = 0) { Feed({Kind::Release, finger, position}); }
    static void CancelTouches() { Feed({Kind::Cancel}); }
    static void TurnWheel(Vec2 position, Vec2 notches) { Feed({Kind::Wheel, 0, position, notches}); }
    static void TypeText(std::string text) { Feed({.Kind = Kind::Text, .Text = std::move(text)}); }
    static void PressKey(Key key) { Feed({.Kind = Kind::Key, .Key = key}); }

    Event<const std::string&> OnText;
    Event<Key> OnKey;
    Event<> OnSelectionChanged;

    /// Begins a frame.
    void Dispatch();

private:
    enum class Kind { Press, Move, Release, Cancel, Wheel, Text, Key };
    struct Fed {
        Input::Kind Kind;
        int Finger = 0;
        Vec2 Position;
        Vec2 Notches;
        std::string Text;
        narvelle::Key Key{};
    };

    static Input& Current() { return Service<Input>(); }
    static void Feed(Fed fed);
    Touch* Find(int finger);
    bool MustWait(const Fed& fed);
    void Apply(const Fed& fed);
    void Begin(int finger, Vec2 position);
    void Continue(Touch& touch, Vec2 position, TouchPhase phase);

    std::deque<Fed> _queue;
    bool _answeringGesture = false;
    /// By a link. A press and its release are one tap, which opens one link at most.
    bool _gestureTaken = false;
    std::vector<Touch> _touches;
    std::optional<int> _primary;
    bool _primaryDown = false;
    bool _primaryUp = false;
    Vec2 _pointerPosition;
    Touch _lastTap{.TapCount = 0};
    double _lastTapTime = 0;
    Handle<Component> _selected;
    PointerRouter _router;
};

}  // namespace narvelle
