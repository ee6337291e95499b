#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Entity;

/// A place in the table of entities and the generation of its occupant; zero is nobody.
struct EntityId {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const EntityId&) const = default;
};

namespace detail {

struct Slot {
    Entity* entity = nullptr;
    uint32_t generation = 0;
};

extern Slot* g_slots;
extern bool g_copying;

EntityId CopyOf(EntityId original);
[[noreturn]] void ThrowNullRef(const std::type_info& pointerType);

}  // namespace detail

/// What a Ref can point at: an object or a component.
class Entity {
public:
    virtual ~Entity();
    Entity& operator=(const Entity&) = delete;
    EntityId Id() const { return m_id; }

protected:
    Entity();
    /// Only for the engine's copying of a tree, which has set an id aside for the copy.
    Entity(const Entity& original);

private:
    EntityId m_id;
};

/// A weak handle: it reads as none once its target is gone. Using none with -> or * throws, which ends the running
/// callback or task with a log line.
///
/// A handle that is copied as part of an object tree, wherever it is held (a field, a container, a stored lambda),
/// points at its target's copy if the target is in that tree.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : m_id(target ? target->Id() : EntityId{}) {}
    Ref(const Ref& other) noexcept : m_id(Copied(other.m_id)) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : m_id(Copied(other.Id())) {}
    Ref& operator=(const Ref& other) noexcept {
        m_id = Copied(other.m_id);
        return *this;
    }

    explicit operator bool() const { return Target() != nullptr; }
    /// The target or null. Never keep the pointer beyond the current frame.
    T* get() const { return static_cast<T*>(Target()); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        Entity* target = Target();
        if (!target) [[unlikely]]
            detail::ThrowNullRef(typeid(T*));
        return static_cast<T*>(target);
    }

    /// The target as a derived class; none if it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(get());
    }

    EntityId Id() const { return m_id; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Target() == b.Target(); }

private:
    static EntityId Copied(EntityId id) { return detail::g_copying ? detail::CopyOf(id) : id; }
    Entity* Target() const {
        const detail::Slot& slot = detail::g_slots[m_id.index];
        return slot.generation == m_id.generation ? slot.entity : nullptr;
    }

    EntityId m_id;
};

/// A component's field that belongs to this one instance (a library's handle, a cache, a request under way): the
/// copy of the component starts with a fresh value.
template <class T>
struct Transient {
    T value{};

    Transient() = default;
    Transient(const Transient&) {}
    Transient& operator=(const Transient&) = delete;

    T& operator*() { return value; }
    const T& operator*() const { return value; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
};

namespace detail {

/// While it lives, copied handles are pointed from the added originals at their copies.
class CopyScope {
public:
    CopyScope();
    ~CopyScope();
    CopyScope(const CopyScope&) = delete;
    CopyScope& operator=(const CopyScope&) = delete;
    void Add(const Entity& original);
};

}  // namespace detail

}  // namespace engine
