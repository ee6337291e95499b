#pragma once

#include "engine/prelude.h"

/// The base of a component of which a scene has at most one.
template <class T>
class FoundInScene : public Component {
public:
    /// Searched for on first use; none when the scene has no active one.
    static Ref<T> Instance() {
        if (!m_Instance) m_Instance = Object::FindComponent<T>();
        return m_Instance;
    }

private:
    static inline Ref<T> m_Instance;
};
