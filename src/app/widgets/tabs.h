#pragma once

#include "engine/prelude.h"
#include "engine/ui/animator.h"
#include "engine/ui/control.h"

/// Lights one of a page's tabs and dims the others.
inline void ShowSelectedTab(const std::vector<Ref<ui::Button>>& tabs, size_t selected) {
    for (size_t i = 0; i < tabs.size(); ++i) tabs[i]->object()->Get<Animator>()->SetBool("IsSelect", i == selected);
}
