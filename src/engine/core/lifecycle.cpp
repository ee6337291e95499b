#include "engine/core/lifecycle.h"

#include <algorithm>
#include <ranges>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace engine {
namespace {

using Components = std::vector<Ref<Component>>;

struct State {
    int openAssemblies = 0;
    uint64_t treeChanges = 0;
    Components uncreated, unstarted, updating, lateUpdating, doomedComponents;
    /// Lent to the destruction of one tree at a time, for its capacity.
    Components retiring;
    std::vector<Ref<Object>> doomedObjects;
    void (*beforeDestruction)() = [] {};
};
Global<State> g_state;

/// Components join the lists only in the start phase, so the list holds still meanwhile. Each handle is looked at
/// once, and the gone are dropped on the way: a craft has a thousand parts that update.
void RunEach(Components& components, const char* what, void (Component::*callback)()) {
    size_t kept = 0;
    for (const Ref<Component>& handle : components) {
        Component* component = handle.get();
        if (!component) continue;
        components[kept++] = component;
        if (component->IsLive()) Guarded(what, [&] { (component->*callback)(); });
    }
    components.resize(kept);
}

}  // namespace

void Lifecycle::Refresh(Component& component) {
    const Object& object = *component.m_object;
    if (!object.m_active) component.StopTasks();

    if (!component.m_created) {
        if (!object.m_active || component.m_destroyed) return;
        if (g_state->openAssemblies > 0) return g_state->uncreated.push_back(&component);
        component.m_created = true;
        Guarded("OnCreate", [&] { component.OnCreate(); });
    }

    const bool live = component.m_enabled && object.m_active && !component.m_destroyed;
    if (std::exchange(component.m_live, live) == live) return;
    if (!live) return Guarded("OnDisable", [&] { component.OnDisable(); });
    Schedule(component);
    Guarded("OnEnable", [&] { component.OnEnable(); });
}

void Lifecycle::Schedule(Component& component) {
    if (component.m_started || component.m_scheduled) return;
    const detail::ComponentType& type = *component.m_type;
    // Most components have nothing to do in the start phase, and a scene can have thousands of them.
    if (!type.starts && !type.updates && !type.lateUpdates) {
        component.m_started = true;
        return;
    }
    component.m_scheduled = true;
    g_state->unstarted.push_back(&component);
}

void Lifecycle::RunStarts() {
    State& state = *g_state;
    // By index: a start callback may add components, and they start in this phase too.
    for (size_t i = 0; i < state.unstarted.size(); ++i) {
        Component* component = state.unstarted[i].get();
        if (!component) continue;
        component->m_scheduled = false;
        if (!component->m_live) continue;

        component->m_started = true;
        if (component->m_type->updates) state.updating.push_back(component);
        if (component->m_type->lateUpdates) state.lateUpdating.push_back(component);
        Guarded("OnStart", [&] { component->OnStart(); });
    }
    state.unstarted.clear();
}

void Lifecycle::RunUpdates() { RunEach(g_state->updating, "OnUpdate", &Component::OnUpdate); }

void Lifecycle::RunLateUpdates() { RunEach(g_state->lateUpdating, "OnLateUpdate", &Component::OnLateUpdate); }

void Lifecycle::Doom(Object& object) {
    if (!std::exchange(object.m_doomed, true)) g_state->doomedObjects.push_back(&object);
}

void Lifecycle::Doom(Component& component) {
    if (!std::exchange(component.m_doomed, true)) g_state->doomedComponents.push_back(&component);
}

void Lifecycle::DestroyRoots(bool keptToo) {
    // Destruction callbacks may make new objects, such as a manager that is created on first use.
    for (;;) {
        for (const Ref<Object>& root : Object::Roots())
            if (keptToo || !root->m_kept) Doom(*root);
        if (g_state->doomedObjects.empty()) return;
        DestroyDoomed();
    }
}

void Lifecycle::SetBeforeDestruction(void (*hook)()) { g_state->beforeDestruction = hook; }

void Lifecycle::NoteTreeChange() { ++g_state->treeChanges; }

void Lifecycle::DestroyDoomed() {
    State& state = *g_state;
    while (!state.doomedComponents.empty() || !state.doomedObjects.empty()) {
        // What the hook and the callbacks doom waits for the next round, so that the hook sees it first.
        const auto components = std::exchange(state.doomedComponents, {});
        const auto objects = std::exchange(state.doomedObjects, {});
        state.beforeDestruction();
        for (const Ref<Component>& component : components)
            if (component) DestroyNow(*component);
        MoveToBack(objects);
        for (const Ref<Object>& object : objects)
            if (object) DestroyNow(*object);
    }
}

void Lifecycle::Retire(Component& component) {
    component.m_destroyed = true;
    component.StopTasks();
    Refresh(component);
    if (component.m_created) Guarded("OnDestroy", [&] { component.OnDestroy(); });
}

void Lifecycle::MoveToBack(const std::vector<Ref<Object>>& objects) {
    std::vector<std::pair<const Object*, size_t>> ranks;
    ranks.reserve(objects.size());
    for (const Ref<Object>& object : objects)
        if (object) ranks.emplace_back(object.get(), ranks.size());
    std::ranges::sort(ranks);
    std::vector<std::vector<Object*>*> lists;
    lists.reserve(ranks.size());
    for (const auto& [object, _] : ranks) lists.push_back(&object->Siblings());
    std::ranges::sort(lists);
    lists.erase(std::ranges::unique(lists).begin(), lists.end());

    const auto rank = [&](const Object* object) {
        const auto found = std::ranges::lower_bound(ranks, object, {}, &std::pair<const Object*, size_t>::first);
        // What the hook before destruction doomed goes in the next round.
        return found != ranks.end() && found->first == object ? found->second : ranks.size();
    };
    for (std::vector<Object*>* list : lists) {
        const auto going =
            std::ranges::stable_partition(*list, [](const Object* sibling) { return !sibling->m_doomed; });
        std::vector<std::pair<size_t, Object*>> order;
        for (Object* object : going) order.emplace_back(rank(object), object);
        std::ranges::sort(order, std::greater{});
        std::ranges::copy(order | std::views::values, going.begin());
    }
}

void Lifecycle::DestroyNow(Component& component) {
    Retire(component);
    auto& components = component.m_object->m_components;
    const auto place = std::ranges::find(components, &component, [](const auto& held) { return held.component.get(); });
    const std::unique_ptr<Component> last = std::move(place->component);
    components.erase(place);
}

void Lifecycle::DestroyNow(Object& object) {
    // A callback may destroy another tree meanwhile, which then has a list of its own.
    Components remaining = std::exchange(g_state->retiring, {});
    // The callbacks may add to the tree or rescue parts of it; then what is left is gathered again.
    uint64_t changes = 0;
    do {
        changes = g_state->treeChanges;
        remaining.clear();
        object.ForEachInTree([&](const Object& below) {
            for (const auto& [_, component] : below.m_components)
                if (!component->m_destroyed) remaining.emplace_back(component.get());
        });
        // Until a callback changes the tree, what was gathered is all still in it.
        for (const Ref<Component>& component : remaining)
            if (component && (changes == g_state->treeChanges || component->m_object->IsWithin(object)))
                Retire(*component);
    } while (changes != g_state->treeChanges);
    remaining.clear();
    g_state->retiring = std::move(remaining);
    delete &object;
}

void Destroy(Ref<Object> object) {
    if (object) Lifecycle::Doom(*object);
}

void Destroy(Ref<Component> component) {
    if (component) Lifecycle::Doom(*component);
}

Assembly::Assembly() { ++g_state->openAssemblies; }

Assembly::~Assembly() {
    if (--g_state->openAssemblies > 0) return;
    for (const Ref<Component>& component : std::exchange(g_state->uncreated, {}))
        if (component) Lifecycle::Refresh(*component);
}

}  // namespace engine
