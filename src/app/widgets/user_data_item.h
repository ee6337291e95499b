#pragma once

#include "engine/prelude.h"
#include "engine/ui/graphic.h"

/// One row of the statistics page: a title, a value and its unit.
class UserDataItem : public Component {
public:
    Ref<ui::Text> m_ItemTitle, m_ItemContent, m_ItemUnit;

    static Ref<Object> LoadPrefab(Ref<ui::Area> _parant, std::string _title, std::string _content, std::string _unit);
    void SetParam(std::string _title, std::string _content, std::string _unit);
};
