#pragma once

namespace engine {

/// Counts itself for as long as it lives. In a task, the count is given back even when the task is stopped.
class ScopedCount {
public:
    explicit ScopedCount(int& count) : m_count(++count) {}
    ~ScopedCount() { --m_count; }
    ScopedCount(const ScopedCount&) = delete;
    ScopedCount& operator=(const ScopedCount&) = delete;

private:
    int& m_count;
};

}  // namespace engine
