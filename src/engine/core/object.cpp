/*
 * Keeps the scene's tree, with each object's switches, pose and components, consistent while
 * callbacks run. An object stands in exactly one list, its parent's children or the roots, and
 * Siblings() picks it by m_parent. World poses are worked out on demand: a change marks the object
 * and all below it stale, and the next read brings the ancestors up to date first. Names and tags
 * live in ObjectIndex, and most component callbacks go through Lifecycle.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "engine/core/global.h"
#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/object_index.h"

namespace engine {

// Scenes hold thousands of objects, and the allocator's next size up is a seventh bigger.
static_assert(sizeof(Object) <= 224);

// One shared empty string, so Name() and Tag() can follow the pointer without a check. It is built
// on first use, which also serves objects made during static initialisation.
const std::string* Object::NoText() {
    static const std::string none;
    return &none;
}

namespace {

Global<std::vector<Object*>> g_roots;
Global<uint64_t> g_objectsMade;

Ref<Object> First(const std::vector<Ref<Object>>& objects) { return objects.empty() ? Ref<Object>() : objects.front(); }

/// Searches from the back, where the objects that come and go are.
void Remove(std::vector<Object*>& objects, const Object* object) {
    // The base of a reverse iterator lies one past the element found, hence prev. The object must
    // be in the list: otherwise this would step before its beginning.
    objects.erase(std::prev(std::find(objects.rbegin(), objects.rend(), object).base()));
}

}  // namespace

Object::Object(std::string name, Object* parent) : m_layer(parent ? parent->m_layer : int8_t{0}) {
    Enter(std::move(name), parent);
}

// m_kept and m_doomed start false, so the copy of an object kept across scenes is not kept itself.
Object::Object(const Object& original, Object* parent)
    : Entity(original), m_layer(original.m_layer), m_activeSelf(original.m_activeSelf), m_local(original.m_local) {
    Enter(original.Name(), parent);
    SetTag(original.Tag());
}

// A dying child takes itself out of m_children through Siblings(), which is what ends the first
// loop. m_parent must stay valid until the last line for the same reason.
Object::~Object() {
    while (!m_children.empty()) delete m_children.back();
    while (!m_components.empty()) m_components.pop_back();
    SetName({});
    SetTag({});
    Remove(Siblings(), this);
}

void Object::Enter(std::string name, Object* parent) {
    m_serial = ++*g_objectsMade;
    // Set directly, not through RefreshActive: no component is attached yet that would have to
    // hear of it.
    m_active = m_activeSelf && (!parent || parent->m_active);
    SetName(std::move(name));
    Link(parent);
}

Ref<Object> Object::Create(std::string name, Ref<Object> parent) { return new Object(std::move(name), parent.get()); }

Ref<Object> Object::Copy(Ref<Object> parent) const {
    // Lives until the return, so the OnCreate of the copied components waits until SetParent has
    // put the copy in place.
    const Assembly assembly;
    Ref<Object> copy;
    {
        // Lists the originals before the first copy is made, without doomed components, since
        // CopyContentsOf skips those too.
        detail::CopyScope scope;
        const_cast<Object*>(this)->ForEachInTree([&](const Object& object) {
            scope.Add(object);
            for (const auto& [_, component] : object.m_components)
                if (!component->m_doomed) scope.Add(*component);
        });
        // Made as a root, since the parent may lie in the tree that is being copied.
        auto* root = new Object(*this, nullptr);
        try {
            root->CopyContentsOf(*this);
        } catch (...) {
            // The root owns whatever has been copied so far, so this takes down the half-built
            // tree.
            delete root;
            throw;
        }
        copy = root;
    }
    // Without a parent this returns at once, as the copy is a root already.
    copy->SetParent(parent, Keep::LocalPose);
    return copy;
}

// Fills a bare copy from its original. Each child's copy links itself here when constructed, so
// the children keep their order, and the recursion then fills it in turn.
void Object::CopyContentsOf(const Object& original) {
    for (const auto& [_, component] : original.m_components) {
        if (component->m_doomed) continue;
        auto copy = component->m_type->copy(*component);
        if (!copy) throw std::logic_error("a component of \"" + Name() + "\" cannot be copied");
        Attach(std::move(copy));
    }
    for (const Object* child : original.m_children)
        if (!child->m_doomed) (new Object(*child, this))->CopyContentsOf(*child);
}

void Object::Attach(std::unique_ptr<Component> component) {
    component->m_object = this;
    Lifecycle::NoteTreeChange();
    const detail::ComponentType* type = component->m_type;
    // Lets NotifyMoved pass over the components of an object where none watches that kind of move.
    m_watchesMoves |= type->watchesMoves;
    m_watchesSimulatedMoves |= type->watchesSimulatedMoves;
    // Stored before Refresh, so a callback already finds the component on its object. The
    // reference is to the component on the heap and survives a growing m_components.
    Lifecycle::Refresh(*m_components.emplace_back(type, std::move(component)).component);
}

Ref<Object> Object::Find(std::string_view name) { return First(ObjectIndex::Names().FindActive(name)); }
Ref<Object> Object::FindWithTag(std::string_view tag) { return First(FindAllWithTag(tag)); }
std::vector<Ref<Object>> Object::FindAllWithTag(std::string_view tag) { return ObjectIndex::Tags().FindActive(tag); }
std::vector<Ref<Object>> Object::Roots() { return {g_roots->begin(), g_roots->end()}; }

void Object::SetName(std::string name) { ObjectIndex::Names().Set(*this, std::move(name)); }
void Object::SetTag(std::string tag) { ObjectIndex::Tags().Set(*this, std::move(tag)); }

void Object::SetActive(bool active) {
    m_activeSelf = active;
    RefreshActive();
}

void Object::RefreshActive() {
    // Looks just one level up, which suffices because ForEachInTree visits a parent before its
    // children.
    const auto shouldBeActive = [](const Object& object) {
        return object.m_activeSelf && (!object.m_parent || object.m_parent->m_active);
    };
    if (m_active == shouldBeActive(*this)) return;

    // All flags first: the callbacks then see the finished state and are free to change the tree.
    std::vector<Component*> affected;
    ForEachInTree([&](Object& object) {
        // Leaves this object alone, but the walk still goes on below it. If A is switched off and
        // its child B was off already, A flips while B and all below B stay as they were.
        if (object.m_active == shouldBeActive(object)) return;
        object.m_active = !object.m_active;
        for (const auto& [_, component] : object.m_components) affected.push_back(component.get());
    });
    for (Component* component : affected) Lifecycle::Refresh(*component);
}

std::vector<Object*>& Object::Siblings() const { return m_parent ? m_parent->m_children : *g_roots; }

// Only adds. An object that is in a list must be removed before this call, since Siblings()
// follows m_parent and would no longer lead to the old list.
void Object::Link(Object* parent) {
    m_parent = parent;
    Siblings().push_back(this);
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
    if (parent.get() == m_parent) return;
    if (parent && parent->IsWithin(*this)) return Log::Warning("\"{}\" cannot be put below itself", Name());

    // Read before relinking, while the old parent still determines it.
    const Transform world = World().transform;
    Remove(Siblings(), this);
    Link(parent.get());
    Lifecycle::NoteTreeChange();
    if (keep == Keep::WorldPose) {
        const Transform& above = ParentWorld().transform;
        const Rotation rotation = above.LocalRotationOf(world.rotation);
        const Transform local{ToParentSpace(world.position), rotation, above.LocalScaleOf(world.scale, rotation.angle)};
        // If the new parent allows no finite local pose, the old local one stays.
        if (local.IsFinite()) m_local = local;
    }
    // Needed even when the world pose is kept, since the cached world state was worked out from
    // the old parent.
    NotifyMoved(*this, Mover::Code);
    ForEachInTree([](const Object& object) {
        for (const auto& [_, component] : object.m_components)
            if (component->m_live) component->OnParentChanged();
    });
    // The new parent may differ from the old in being active, which switches this whole tree.
    RefreshActive();
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

// Follows the first child of each name without turning back: if only the second of two children
// called "Panel" holds "Title", "Panel/Title" finds none.
Ref<Object> Object::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    const auto child = std::ranges::find(m_children, path.substr(0, slash), &Object::Name);
    if (child == m_children.end()) return {};
    return slash == std::string_view::npos ? Ref<Object>(*child) : (*child)->FindChild(path.substr(slash + 1));
}

size_t Object::SiblingIndex() const { return std::ranges::find(Siblings(), this) - Siblings().begin(); }

void Object::SetSiblingIndex(size_t index) {
    std::vector<Object*>& siblings = Siblings();
    if (index < siblings.size() && siblings[index] == this) return;
    Remove(siblings, this);
    // The index counts among the others, after the removal: in A B C, moving A to 1 gives B A C,
    // and moving it to 9 gives B C A.
    siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size())), this);
}

void Object::SetChildOrder(const std::vector<Ref<Object>>& first) {
    std::vector<Object*> placed;
    for (const Ref<Object>& child : first)
        if (child && child->m_parent == this) placed.push_back(child.get());
    if (placed.size() <= m_children.size() && std::ranges::equal(placed, m_children | std::views::take(placed.size())))
        return;

    // A sorted copy shows duplicates and allows binary searches below, while placed keeps the
    // wanted order.
    std::vector<Object*> sorted = placed;
    std::ranges::sort(sorted);
    if (std::ranges::adjacent_find(sorted) != sorted.end())
        return Log::Warning("\"{}\" was given a child twice", Name());

    // With children A B C D and C A asked for, placed grows from C A to C A B D.
    for (Object* child : m_children)
        if (!std::ranges::binary_search(sorted, child)) placed.push_back(child);
    m_children = std::move(placed);
}

std::string Object::Path() const { return m_parent ? m_parent->Path() + "/" + Name() : Name(); }

void Object::Place(const Transform& local, Mover mover) {
    if (local == m_local) return;
    if (!local.IsFinite()) return Log::Warning("\"{}\" was given a transform that is not finite", Name());
    // Puts the old depth into the new transform: if that equals the old one, only z differs, as in
    // a move from z 0 to z 5 on the spot.
    const bool isDepthOnly =
        Transform{{Vec2(local.position), m_local.position.z}, local.rotation, local.scale} == m_local;
    m_local = local;
    if (isDepthOnly)
        MarkStale();
    else
        NotifyMoved(*this, mover);
}

void Object::MarkStale() {
    // All below a stale object is stale already: an object works out its parent's world before its own.
    if (std::exchange(m_worldStale, true)) return;
    for (Object* child : m_children) child->MarkStale();
}

void Object::SetWorldPose(Vec3 position, Rotation rotation) {
    SetLocalTransform({ToParentSpace(position), ParentWorld().transform.LocalRotationOf(rotation), m_local.scale});
}

// Goes through the whole tree even where it is stale already, unlike MarkStale, because watchers
// must hear of each move. `moved` remains the object that was changed, not the one being visited.
void Object::NotifyMoved(const Object& moved, Mover mover) {
    m_worldStale = true;
    const bool simulated = mover == Mover::Simulation;
    if (simulated ? m_watchesSimulatedMoves : m_watchesMoves)
        for (const auto& [type, component] : m_components)
            if ((simulated ? type->watchesSimulatedMoves : type->watchesMoves) && component->m_live)
                component->OnMoved(moved, mover);
    for (Object* child : m_children) child->NotifyMoved(moved, mover);
}

void Object::UpdateWorld() const {
    const auto& [above, matrix] = ParentWorld();
    m_world.matrix = matrix * m_local.Matrix();
    // Depth is simply added, untouched by rotation or scale: a child at z 3 below a parent at z 5
    // lies at 8.
    m_world.transform = {Vec3(m_world.matrix.origin, above.position.z + m_local.position.z),
                         above.WorldRotationOf(m_local.rotation),
                         above.WorldScaleOf(m_local.scale, m_local.rotation.angle)};
    m_worldStale = false;
}

const Object::WorldState& Object::ParentWorld() const {
    static const WorldState kOrigin;
    return m_parent ? m_parent->World() : kOrigin;
}

// Undoes the parent's matrix for x and y and its depth for z. Below a parent that flattens the
// plane the inverse is zero, so x and y come out as 0 rather than infinite.
Vec3 Object::ToParentSpace(Vec3 world) const {
    const auto& [above, matrix] = ParentWorld();
    return {matrix.Inverse().Vector(Vec2(world) - matrix.origin), world.z - above.position.z};
}

}  // namespace engine
