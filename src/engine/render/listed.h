#pragma once

#include <vector>

#include "engine/core/global.h"

namespace engine {

/// A base that keeps every T there is in one list, oldest first.
template <class T>
class Listed {
public:
    /// `visit` must neither make nor delete a T.
    template <class Visit>
    static void ForEach(Visit&& visit) {
        for (Listed* entry : m_list->entries) {
            if (entry) visit(static_cast<T&>(*entry));
        }
    }

    Listed& operator=(const Listed&) = delete;

protected:
    Listed() : m_place(m_list->entries.size()) { m_list->entries.push_back(this); }
    Listed(const Listed&) : Listed() {}

    ~Listed() {
        auto& [entries, gaps] = *m_list;
        // As the application ends, the list may go before its members do.
        if (m_place >= entries.size() || entries[m_place] != this) return;
        entries[m_place] = nullptr;
        if (++gaps * 2 < entries.size()) return;
        gaps = 0;
        std::erase(entries, nullptr);
        for (size_t i = 0; i < entries.size(); ++i) entries[i]->m_place = i;
    }

private:
    struct List {
        std::vector<Listed*> entries;
        size_t gaps;
    };

    static inline Global<List> m_list;
    size_t m_place;
};

}  // namespace engine
