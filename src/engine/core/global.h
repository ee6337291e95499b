#pragma once

#include <functional>
#include <memory>

namespace engine {

namespace detail {
void OnResetGlobals(std::function<void()> reset);
}

/// Static state that lasts for one run of the application: made on first use, gone when the application ends.
/// All mutable static state is either a Global or a Ref, so every test starts as a new process would.
///
///     static inline Global<int> m_PointerID{-1};
///     if (*m_PointerID < 0) *m_PointerID = event.id;
template <class T>
class Global {
public:
    Global() : m_make([] { return std::make_unique<T>(); }) {}
    explicit Global(const T& initial) : m_make([initial] { return std::make_unique<T>(initial); }) {}

    T& operator*() { return *operator->(); }
    T* operator->() {
        if (!m_value) [[unlikely]] {
            m_value = m_make();
            detail::OnResetGlobals([this] { m_value.reset(); });
        }
        return m_value.get();
    }

private:
    std::function<std::unique_ptr<T>()> m_make;
    std::unique_ptr<T> m_value;
};

/// Destroys the value of every Global, the last made first.
void ResetGlobals();

}  // namespace engine
