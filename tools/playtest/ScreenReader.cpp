/*
 * Works out from the scene's placements what is to be seen and where a press would land. The
 * constructor settles the layout, takes a snapshot of all placements from back to front, and keeps
 * a second list of those that show. Texts and shown names come from the second list, while press
 * tests walk the first from the front, because things that don't show can take presses too. Names
 * are looked up in the live tree and then checked against the snapshot, so both must belong to the
 * same frame.
 */
#include "playtest/ScreenReader.h"

#include <ranges>

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/input/PointerRouter.h"
#include "platform/render/Painter.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Selectable.h"

namespace narvelle {

namespace {

/// Less opaque than this counts as not there.
constexpr float kFaint = 0.25f;

bool IsWithin(const SceneObject* object, const SceneObject* ancestor) {
    while (object && object != ancestor) object = object->Parent();
    return object != nullptr;
}

// Walks up from the object and drops the path's last name at each match, so other ancestors may
// lie between. For `a/b` and a b inside c inside a, b matches, c is passed over, a matches and no
// name is left. The whole path is first compared as one name, so a name that itself holds a slash
// is found as well.
bool HasPath(const SceneObject* object, std::string_view path) {
    if (object->Name() == path) return true;
    std::vector<std::string> names = Strings::Split(path, "/");
    if (object->Name() != names.back()) return false;
    for (; object && !names.empty(); object = object->Parent()) {
        if (object->Name() == names.back()) names.pop_back();
    }
    return names.empty();
}

std::string PathOf(const SceneObject& object) {
    // The root is left out: its direct children are given by their name alone.
    const SceneObject* parent = object.Parent();
    return parent && parent->Parent() ? Format("{}/{}", parent->Name(), object.Name()) : object.Name();
}

std::string TextOf(const Component* component) {
    const auto* label = dynamic_cast<const Label*>(component);
    // A missing or disabled label reads as empty. Line breaks become spaces, so a wrapped text can
    // be asked for as one line.
    return label && label->Enabled() ? Strings::Replace(label->ShownText(), "\n", " ") : "";
}

/// The active objects that bear the name, those whose text it is, and those whose text contains it.
std::array<std::vector<SceneObject*>, 3> Matches(std::string_view what) {
    std::array<std::vector<SceneObject*>, 3> matches;
    for (SceneObject* object : Scene::Root()->Subtree()) {
        if (!object->ActiveInScene()) continue;
        const std::string text = TextOf(object->GetComponent<Label>());
        if (HasPath(object, what)) matches[0].push_back(object);
        // An object can stand in two groups: one named Play that also reads "Play" is in the first
        // and the second, and one that reads "Play now" goes to the third.
        if (Strings::Contains(text, what)) matches[text == what ? 1 : 2].push_back(object);
    }
    return matches;
}

/// Whether it is an opaque image over the whole canvas that stops presses too, as a screen's background is.
bool HidesAll(const Placement& placement) {
    constexpr float kNearly = 0.99f;
    const auto* image = dynamic_cast<const Image*>(placement.Graphic);
    if (!image || !image->RaycastTarget() || !placement.BlocksRaycasts) return false;
    // Draws the image into a scratch painter and measures the result, so that tint, clip and the
    // image's own way of drawing all count. One single quad has to cover more than 0.99 of the
    // canvas; several smaller ones that do so together are not enough.
    Painter painter(Scene::kCanvasSize);
    painter.Place(placement.ToWorld, placement.Tint, placement.Clip);
    image->Draw(painter);
    return std::ranges::any_of(painter.Quads(), [](const Quad& quad) {
        const Vec2 size = quad.Bounds().Intersection(quad.Clip).Size;
        return quad.Color.A > kNearly && size.X * size.Y > Scene::kCanvasSize.X * Scene::kCanvasSize.Y * kNearly;
    });
}

}  // namespace

ScreenReader::ScreenReader() {
    Layout::Flush();
    _all = Placement::All();
    for (const Placement& placement : _all) {
        // What was gathered so far lies behind this image and is dropped. The image itself is
        // still judged below.
        if (HidesAll(placement)) _visible.clear();
        // A transparent area that takes presses is there as much as a drawn one.
        const bool isDrawn = placement.Graphic && !placement.Object->GetComponent<PointerHandler>();
        // A drawn thing fades by its tint and by its graphic: 0.5 times 0.4 gives 0.2, which is
        // below kFaint. One with a PointerHandler is judged by its tint alone.
        const float alpha = placement.Tint.A * (isDrawn ? placement.Graphic->Alpha() : 1);
        // A label's text may stand outside a rectangle that has no height.
        const bool inView = !placement.VisibleBounds().IsEmpty() ||
                            (placement.Object->LocalRect().IsEmpty() && !TextOf(placement.Graphic).empty() &&
                             placement.Clip.Contains(placement.ToWorld.Origin));
        if (alpha >= kFaint && inView) _visible.push_back(placement);
    }
}

std::vector<std::string> ScreenReader::Texts() const {
    std::vector<std::string> texts;
    for (const Placement& placement : _visible) {
        if (std::string text = TextOf(placement.Graphic); !text.empty()) texts.push_back(std::move(text));
    }
    return texts;
}

bool ScreenReader::Shows(std::string_view what) const {
    return std::ranges::any_of(_visible, [&](const Placement& placement) {
        // Looks at the ancestors too, so a container that draws nothing itself shows as soon as
        // something inside it does.
        for (const SceneObject* object = placement.Object; object; object = object->Parent()) {
            if (HasPath(object, what)) return true;
        }
        return Strings::Contains(TextOf(placement.Graphic), what);
    });
}

std::vector<SceneObject*> ScreenReader::Reachable(std::string_view what) const {
    // The groups come in order of preference, and the first with a reachable object wins. A
    // covered object of that name therefore does not hide a reachable one with that text.
    for (std::vector<SceneObject*>& objects : Matches(what)) {
        std::erase_if(objects, [this](SceneObject* object) { return !IsReachable(*object); });
        if (!objects.empty()) return objects;
    }
    return {};
}

bool ScreenReader::IsReachable(SceneObject& object) const {
    const Placement placement = Placement::Of(object);
    if (placement.Tint.A < kFaint) return false;
    if (PressPoint(object)) return true;
    // The search starts at the parent, so a scroll view is not taken for its own container, and
    // the recursion climbs through nested views until it ends.
    const auto* view = object.Parent() ? object.Parent()->GetComponentInParent<ScrollView>() : nullptr;
    const Vec2 centre = placement.ToWorld.Apply(object.LocalRect().Center());
    // Scrolling helps only if the centre lies outside the clip. With the centre inside and still
    // no press point, something else is in the way.
    return view && !placement.Clip.Contains(centre) && IsReachable(*view->Object());
}

std::optional<Vec2> ScreenReader::PressPoint(SceneObject& object) const {
    // Fractions of the visible part, tried as 5 rows of 5 points with the middle first. For a part
    // of 200 by 100 from the origin, the first point is (100, 50) and the next (50, 50). The outer
    // spots serve when something covers the middle.
    static constexpr float kSpots[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};
    const Rect bounds = Placement::Of(object).VisibleBounds();
    if (bounds.IsEmpty()) return std::nullopt;
    for (const float y : kSpots) {
        for (const float x : kSpots) {
            const Vec2 point = bounds.Min + bounds.Size * Vec2{x, y};
            // The bounds are an upright box, so a spot inside them may still miss an object that
            // is turned.
            if (object.ContainsWorldPoint(point) && Reaches(object, point)) return point;
        }
    }
    return std::nullopt;
}

// The frontmost placement that takes the pointer at the point decides. An object that handles
// presses itself must be the one to get this press.
bool ScreenReader::Reaches(SceneObject& object, Vec2 point) const {
    SceneObject* handler = PointerRouter::HandlerOf(&object);
    bool passedObject = false;
    for (const Placement& placement : _all | std::views::reverse) {
        passedObject |= placement.Object == &object;
        if (!placement.TakesPointerAt(point)) continue;
        SceneObject* taker = PointerRouter::HandlerOf(placement.Object);
        if (handler == &object) return taker == handler;
        // Something without a handler of its own only has to lie in the open: the game may read the raw touches.
        return passedObject || IsWithin(placement.Object, &object) || (taker && taker == handler);
    }
    // Nothing takes the pointer here. That will do for an object without a handler, but a press
    // would never arrive at one that has a handler.
    return !handler;
}

bool ScreenReader::IsEnabled(SceneObject& object) {
    // The state belongs to whichever object handles the press, so a label inside a button is as
    // enabled as the button. Without a Selectable there, it counts as enabled.
    const SceneObject* handler = PointerRouter::HandlerOf(&object);
    const Selectable* control = handler ? handler->GetComponent<Selectable>() : nullptr;
    return !control || control->AcceptsInput();
}

std::string ScreenReader::Obstacle(std::string_view what) const {
    // Nothing covers these, so the answer turns on whether they are enabled and how many there
    // are: for three with one disabled, "there are 3, 2 of them enabled".
    if (const auto objects = Reachable(what); !objects.empty()) {
        const auto enabled = std::ranges::count_if(objects, [](SceneObject* object) { return IsEnabled(*object); });
        return enabled == 0 ? "it is disabled" : Format("there are {}, {} of them enabled", objects.size(), enabled);
    }
    // Explains the first object of the best group that has one. The order of the tests matters,
    // since the press at the centre means something only once there are visible bounds.
    for (const std::vector<SceneObject*>& objects : Matches(what)) {
        if (objects.empty()) continue;
        const Placement placement = Placement::Of(*objects.front());
        if (placement.Tint.A < kFaint) return "it is transparent";
        if (placement.VisibleBounds().IsEmpty()) return "it is out of view";
        const SceneObject* hit = PointerRouter::HitAt(placement.VisibleBounds().Center());
        return hit ? Format("a press there goes to {}", PathOf(*hit)) : "it takes no presses";
    }
    // Matches holds active objects only, so at this point none fits, and a search of the scene
    // tells a wrong name from an inactive object.
    return Scene::FindAll(what).empty() ? "there is no such thing" : "it is inactive";
}

std::string ScreenReader::Describe() const {
    std::vector<std::string> controls;
    for (const Placement& placement : _visible) {
        SceneObject& object = *placement.Object;
        if (!object.GetComponent<PointerHandler>() || !PressPoint(object)) continue;
        controls.push_back(PathOf(object) + (IsEnabled(object) ? "" : " (disabled)"));
    }
    return Format("  scene: {}\n  texts: {}\n  controls: {}", Scene::Name(), Strings::Join(Texts(), " | "),
                  Strings::Join(controls, ", "));
}

}  // namespace narvelle
