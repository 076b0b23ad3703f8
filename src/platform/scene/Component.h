#pragma once

#include "platform/base/Event.h"
#include "platform/base/Handle.h"
#include "platform/base/Routine.h"

namespace narvelle {

class SceneObject;

/// A piece of a scene object's behaviour or looks. The scene calls the handlers below; override those you need.
class Component : public Owner {
public:
    SceneObject* Object() const { return _object; }

    /// These three stand for the object's.
    void SetActive(bool active);
    bool ActiveSelf() const;
    bool ActiveInScene() const;

    /// Once the object is made, active or not, with the whole template bound. Children come before their parent.
    virtual void OnCreate() {}
    /// Each time the object becomes active in the scene.
    virtual void OnShow() {}
    /// Once, before the first frame in which the object is active.
    virtual void OnBegin() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    /// After the frame's routines and tweens.
    virtual void OnLateFrame() {}
    /// Each time the object stops being active in the scene. Its routines have been stopped.
    virtual void OnHide() {}
    /// Just before the object is deleted.
    virtual void OnRemoved() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

    /// The object's size changed. For layout; it may come before `OnCreate`.
    virtual void OnResized() {}
    /// A child was added, removed, moved in the order, resized, activated or deactivated. For layout, likewise.
    virtual void OnChildrenChanged() {}

protected:
    bool CanRunRoutines() const override { return ActiveInScene(); }

private:
    friend class Scene;
    friend class SceneObject;
    friend class TemplateBinder;

    SceneObject* _object = nullptr;
    bool _created = false;
    bool _shown = false;
    bool _begun = false;
    bool _wantsFrames = false;
};

/// A component with an opacity, which tweens can fade.
class Fadeable : public Component {
public:
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace narvelle
