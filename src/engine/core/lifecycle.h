#pragma once

#include "engine/core/object.h"

namespace engine {

/// Calls the components' callbacks and carries out destruction. For the engine only.
class Lifecycle {
public:
    /// Brings a component's state in line with its switches, with the callbacks that takes.
    static void Refresh(Component& component);

    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();

    static void Doom(Object& object);
    static void Doom(Component& component);
    static void DestroyDoomed();
    /// Destroys every root object, or those that are not kept across scenes.
    static void DestroyRoots(bool keptToo);
    /// `hook` runs before doomed things are taken down, while they are still whole.
    static void SetBeforeDestruction(void (*hook)());
    /// A component was added or an object has another parent: a tree being destroyed must be looked through again.
    static void NoteTreeChange();

private:
    static void Schedule(Component& component);
    static void Retire(Component& component);
    /// Puts these objects after their other siblings, the first of them at the very end, so that destroying them in
    /// this order takes each from the back of its list: taking a thousand parts one by one out of the middle of a list
    /// would move the rest a thousand times.
    static void MoveToBack(const std::vector<Ref<Object>>& objects);
    static void DestroyNow(Object& object);
    static void DestroyNow(Component& component);
};

}  // namespace engine
