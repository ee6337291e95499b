/*
 * Builds a row from its prefab and fills in its texts in one step, so that the caller gets back a
 * finished object.
 */
#include "app/widgets/user_data_item.h"

#include "craft/resource_paths.h"

using velmor::physics::craft::define::MenuPrefabPath;

Ref<Object> UserDataItem::LoadPrefab(Ref<ui::Area> _parant, std::string _title, std::string _content,
                                     std::string _unit) {
    const Ref<Object> row = Instantiate(MenuPrefabPath::RANKING_USER_DATA_ITEM, _parant->object());
    // The prefab must carry a UserDataItem with its three texts assigned.
    row->Get<UserDataItem>()->SetParam(std::move(_title), std::move(_content), std::move(_unit));
    return row;
}

void UserDataItem::SetParam(std::string _title, std::string _content, std::string _unit) {
    m_ItemTitle->text = std::move(_title);
    m_ItemContent->text = std::move(_content);
    m_ItemUnit->text = std::move(_unit);
}
