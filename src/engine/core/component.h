#pragma once

#include <functional>
#include <memory>

#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace engine {

class Component;
class Object;

using Action = std::function<void()>;

/// What moved an object: code, or the physics step giving a body the pose it worked out.
enum class Mover : bool { Code, Simulation };

namespace detail {

/// What the engine knows of a component class: how to copy one, and which frequent callbacks it overrides.
struct ComponentType {
    std::unique_ptr<Component> (*copy)(const Component&);
    bool starts, updates, lateUpdates, watchesMoves, watchesSimulatedMoves;
};

}  // namespace detail

/// One behaviour of an object; made by Object::Add. It is copied with its object through its copy constructor, so
/// wrap in Transient what a copy must not share, and capture a Ref, never `this`, in a lambda that is stored.
class Component : public Entity {
public:
    Ref<Object> object() const { return m_object; }

    /// The component's own switch. A disabled component gets no per-frame callbacks, but its tasks go on.
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled and on an active object: true from OnEnable to OnDisable.
    bool IsLive() const { return m_live; }
    /// Destroy was called on it, its object or an ancestor.
    bool IsDoomed() const;

    /// Runs the task at once up to its first wait. It stops when this component is destroyed or its object becomes
    /// inactive, and does not start on an inactive object.
    TaskHandle StartTask(Task task);
    void StopTasks();

    /// Once, as soon as the object is active, enabled or not. Objects from one template or copy are all built by
    /// then, but the others' OnCreate may still be to come.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after a frame's input and before the component's first update.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    /// After the frame's tasks and animations.
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only if OnCreate ran. Handles into the tree being destroyed still work.
    virtual void OnDestroy() {}
    /// While live: the transform of `moved`, which is this object or an ancestor, has changed other than in depth
    /// alone. Only take note here. A class that declares kIgnoresSimulatedMoves true is not told of the poses that the
    /// physics step gives bodies.
    virtual void OnMoved(const Object& /*moved*/, Mover /*mover*/) {}
    static constexpr bool kIgnoresSimulatedMoves = false;
    /// While live: this object or an ancestor has another parent. Only take note here.
    virtual void OnParentChanged() {}

protected:
    Component() = default;
    Component(const Component& original) : Entity(original), m_type(original.m_type), m_enabled(original.m_enabled) {}

private:
    friend class Lifecycle;
    friend class Object;

    Ref<Object> m_object;
    const detail::ComponentType* m_type = nullptr;
    bool m_enabled = true;
    bool m_created = false, m_live = false, m_started = false, m_doomed = false, m_destroyed = false;
    bool m_scheduled = false, m_hasTasks = false;
};

namespace detail {

template <class T>
std::unique_ptr<Component> CopyComponent([[maybe_unused]] const Component& original) {
    if constexpr (std::is_copy_constructible_v<T>)
        return std::make_unique<T>(static_cast<const T&>(original));
    else
        return nullptr;
}

/// A callback that is not overridden is found as a member of Component itself.
#define ENGINE_OVERRIDES(T, callback) \
    !requires { requires std::is_same_v<decltype(&T::callback), decltype(&Component::callback)>; }

template <class T>
inline constexpr ComponentType kComponentType{CopyComponent<T>,
                                              ENGINE_OVERRIDES(T, OnStart),
                                              ENGINE_OVERRIDES(T, OnUpdate),
                                              ENGINE_OVERRIDES(T, OnLateUpdate),
                                              ENGINE_OVERRIDES(T, OnMoved),
                                              ENGINE_OVERRIDES(T, OnMoved) && !T::kIgnoresSimulatedMoves};

#undef ENGINE_OVERRIDES

}  // namespace detail

}  // namespace engine
