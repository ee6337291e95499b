#pragma once

#include <functional>
#include <vector>

namespace engine {

/// Handlers that run in the order they were added.
template <class... Args>
class Event {
public:
    /// Gives the ticket for Remove.
    int Add(std::function<void(Args...)> handler) {
        m_handlers.emplace_back(++m_lastTicket, std::move(handler));
        return m_lastTicket;
    }
    void Remove(int ticket) {
        std::erase_if(m_handlers, [&](const auto& entry) { return entry.first == ticket; });
    }
    void Raise(Args... args) const {
        for (const auto handlers = m_handlers; const auto& [ticket, handler] : handlers) handler(args...);
    }

private:
    std::vector<std::pair<int, std::function<void(Args...)>>> m_handlers;
    int m_lastTicket = 0;
};

}  // namespace engine
