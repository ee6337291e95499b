#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/core/transform.h"

namespace engine {

class ObjectIndex;
namespace detail {
struct Sharers;
}

/// Whether a search of a tree looks at inactive objects too.
enum class Search { ActiveOnly, All };

/// What stays the same when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene: a name, a tag, a layer, a transform, children and components.
class Object final : public Entity {
public:
    /// A new active object at its parent's origin, on its parent's layer.
    static Ref<Object> Create(std::string name, Ref<Object> parent = {});
    /// A copy of this object and all below it, with the same name and local transform, as the last child of `parent`.
    /// Throws if a component cannot be copied.
    Ref<Object> Copy(Ref<Object> parent = {}) const;

    /// The oldest active object of that name, or none.
    static Ref<Object> Find(std::string_view name);
    static Ref<Object> FindWithTag(std::string_view tag);
    /// The active objects with that tag, oldest first.
    static std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);
    /// The first such component on an active object. It walks the whole scene.
    template <class T>
    static Ref<T> FindComponent() {
        for (const Ref<Object>& root : Roots())
            if (const Ref<T> found = root->GetInChildren<T>()) return found;
        return {};
    }
    static std::vector<Ref<Object>> Roots();

    const std::string& Name() const { return *m_name.text; }
    void SetName(std::string name);
    /// Empty when there is none.
    const std::string& Tag() const { return *m_tag.text; }
    void SetTag(std::string tag);
    int Layer() const { return m_layer; }
    bool IsOn(LayerMask mask) const { return (mask >> m_layer & 1) != 0; }
    void SetLayer(int layer) { m_layer = static_cast<int8_t>(layer); }
    void SetLayer(std::string_view name) { SetLayer(LayerNumber(name)); }

    /// The object's own switch.
    bool ActiveSelf() const { return m_activeSelf; }
    /// Switched on, and so are all its ancestors.
    bool IsActive() const { return m_active; }
    void SetActive(bool active);
    /// Destroy was called on it or an ancestor.
    bool IsDoomed() const { return m_doomed || (m_parent && m_parent->IsDoomed()); }
    /// Lets a root object outlive scene loads.
    void KeepAcrossScenes() { m_kept = true; }

    Ref<Object> Parent() const { return m_parent; }
    /// Makes it the last child of `parent`, or a root. A parent inside its own tree is refused.
    void SetParent(Ref<Object> parent, Keep keep = Keep::WorldPose);
    /// This object is `ancestor` or lies below it.
    bool IsWithin(const Object& ancestor) const;
    /// A snapshot, so the tree may be changed while going through it.
    std::vector<Ref<Object>> Children() const { return {m_children.begin(), m_children.end()}; }
    size_t ChildCount() const { return m_children.size(); }
    Ref<Object> Child(size_t index) const { return m_children.at(index); }
    /// A descendant by names, active or not: "Panel/Title".
    Ref<Object> FindChild(std::string_view path) const;
    size_t SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(size_t index);
    /// Puts these children first, in this order, and the others after them in theirs; in one pass, however many
    /// move. Whatever is not a child of this object is ignored.
    void SetChildOrder(const std::vector<Ref<Object>>& first);
    /// The names from the root down, joined by "/".
    std::string Path() const;

    /// What was set reads back exactly. A value that is not finite is refused with a warning.
    const Transform& LocalTransform() const { return m_local; }
    void SetLocalTransform(const Transform& local) { Place(local, Mover::Code); }
    /// The same, for the pose that the physics step has given this object's body.
    void SetSimulatedTransform(const Transform& local) { Place(local, Mover::Simulation); }
    Vec3 LocalPosition() const { return m_local.position; }
    void SetLocalPosition(Vec3 position) { SetLocalTransform({position, m_local.rotation, m_local.scale}); }
    Rotation LocalRotation() const { return m_local.rotation; }
    void SetLocalRotation(Rotation rotation) { SetLocalTransform({m_local.position, rotation, m_local.scale}); }
    Vec3 LocalScale() const { return m_local.scale; }
    void SetLocalScale(Vec3 scale) { SetLocalTransform({m_local.position, m_local.rotation, scale}); }

    /// In the world.
    Vec3 Position() const { return World().transform.position; }
    void SetPosition(Vec3 position) { SetLocalPosition(ToParentSpace(position)); }
    Rotation WorldRotation() const { return World().transform.rotation; }
    void SetWorldRotation(Rotation rotation) { SetLocalRotation(ParentWorld().transform.LocalRotationOf(rotation)); }
    /// Both in one change.
    void SetWorldPose(Vec3 position, Rotation rotation);
    Vec3 WorldScale() const { return World().transform.scale; }
    /// From the object's own space to the world.
    const Affine& WorldMatrix() const { return World().matrix; }

    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        const Ref<T> added = component.get();
        component->Component::m_type = &detail::kComponentType<T>;
        Attach(std::move(component));
        return added;
    }
    /// The first component that is a T, or none. One that was itself passed to Destroy is skipped, so it can be
    /// replaced within the frame.
    template <class T>
    Ref<T> Get() const {
        for (const Held& held : m_components)
            if (T* found = As<T>(held); found && !found->m_doomed) return found;
        return {};
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        AppendAll(found);
        return found;
    }
    /// On this object or, depth first, below it.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        if (search == Search::ActiveOnly && !m_active) return {};
        if (const Ref<T> found = Get<T>()) return found;
        for (const Object* child : m_children)
            if (const Ref<T> found = child->GetInChildren<T>(search)) return found;
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) {
        std::vector<Ref<T>> found;
        ForEachInTree([&](const Object& object) { object.AppendAll(found); }, search);
        return found;
    }
    /// On this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> found = Get<T>();
        return found || !m_parent ? found : m_parent->GetInParents<T>();
    }
    /// Visits the components in order, without a snapshot. `visit` must not add or remove any.
    template <class Visit>
    void ForEachComponent(Visit&& visit) const {
        for (const Held& held : m_components) visit(*held.component);
    }
    /// Visits the children in order, without a snapshot. `visit` must not change the tree's shape.
    template <class Visit>
    void ForEachChild(Visit&& visit) const {
        for (Object* child : m_children) visit(*child);
    }
    /// Visits this object and, depth first, all below it. `visit` must not change the tree's shape.
    template <class Visit>
    void ForEachInTree(Visit&& visit, Search search = Search::All) {
        if (search == Search::ActiveOnly && !m_active) return;
        visit(*this);
        for (Object* child : m_children) child->ForEachInTree(visit, search);
    }

private:
    friend class Lifecycle;
    friend class ObjectIndex;

    static const std::string* NoText();
    /// A name or tag, and the object's place among those that share it. The text is the index's own copy, which lasts
    /// while an object holds it: thousands of objects share a few names, and an object is smaller without its own.
    struct Key {
        const std::string* text = NoText();
        /// None for no text.
        detail::Sharers* sharers = nullptr;
        uint32_t place = 0;
    };
    struct WorldState {
        Transform transform;
        Affine matrix;
    };

    Object(std::string name, Object* parent);
    Object(const Object& original, Object* parent);
    ~Object() override;

    void Enter(std::string name, Object* parent);
    void Link(Object* parent);
    std::vector<Object*>& Siblings() const;
    void Attach(std::unique_ptr<Component> component);
    void CopyContentsOf(const Object& original);
    void RefreshActive();
    void Place(const Transform& local, Mover mover);
    void NotifyMoved(const Object& moved, Mover mover);
    /// For a change of depth alone, which those that watch moves, all of them flat, need not hear of.
    void MarkStale();
    const WorldState& World() const {
        if (m_worldStale) UpdateWorld();
        return m_world;
    }
    void UpdateWorld() const;
    const WorldState& ParentWorld() const;
    Vec3 ToParentSpace(Vec3 world) const;

    template <class T>
    void AppendAll(std::vector<Ref<T>>& found) const {
        for (const Held& held : m_components)
            if (T* match = As<T>(held)) found.emplace_back(match);
    }
    /// A component with its type record, which is also kept here so that a search need not visit the component.
    struct Held {
        const detail::ComponentType* type;
        std::unique_ptr<Component> component;
    };
    /// A final class is known by its type record, which is quicker than a cast: scenes have thousands of components.
    template <class T>
    static T* As(const Held& held) {
        if constexpr (std::is_final_v<T>)
            return held.type == &detail::kComponentType<T> ? static_cast<T*>(held.component.get()) : nullptr;
        else
            return dynamic_cast<T*>(held.component.get());
    }

    // What most walks over a tree read comes first, within the object's first 64 bytes: the switches, the parent and
    // the components.
    /// One of the 32, in a byte: an object fits 224 bytes, and a scene has thousands.
    int8_t m_layer = 0;
    bool m_activeSelf = true, m_active = true, m_doomed = false, m_kept = false;
    bool m_watchesMoves = false, m_watchesSimulatedMoves = false;
    mutable bool m_worldStale = true;
    Object* m_parent = nullptr;
    std::vector<Held> m_components;
    std::vector<Object*> m_children;
    mutable WorldState m_world;
    Transform m_local;
    Key m_name, m_tag;
    uint64_t m_serial = 0;
};

/// Destroys the object with all below it, or the one component, at the end of the frame. None is ignored.
void Destroy(Ref<Object> object);
void Destroy(Ref<Component> component);

/// While one lives, new components wait for their OnCreate, so that a tree can be wired up before any of it runs.
/// They are created, in the order they were added, when the outermost one ends. Templates and scenes are built in one.
class Assembly {
public:
    Assembly();
    ~Assembly();
    Assembly(const Assembly&) = delete;
    Assembly& operator=(const Assembly&) = delete;
};

}  // namespace engine
