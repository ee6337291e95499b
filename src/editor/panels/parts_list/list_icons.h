#pragma once

#include "craft/catalogue/craft_parts_master.h"
#include "engine/ui/graphic.h"
#include "resman/asset_lease.h"

/// An icon of the parts list. Its object also has the button.
class IconBase : public ui::Element {
public:
    Ref<ui::Image> m_Image;
    Ref<ui::Text> m_Text;

    void SetParant(Ref<ui::Area> _row, Vec2 _position);
    void PushButton();

    void OnCreate() override;

protected:
    using AssetLease = karst::resman::res::AssetLease;
    using PartsInformation = std::shared_ptr<velmor::brix::CraftPartsInformation>;

    virtual void PushProcess() {}
    /// Loads the type's thumbnail into `_thumbnail`, as soon as few enough other icons are loading.
    static Task Load(PartsInformation _type, AssetLease* _thumbnail);
    /// Logs a failed load. Ask only about a result that is still wanted.
    static bool IsLoaded(const PartsInformation& _type, const AssetLease& _thumbnail);
    void ShowPicture(std::shared_ptr<Sprite> _sprite) const;
};

/// Opens a category.
class FolderIcon final : public IconBase {
public:
    void Init(std::shared_ptr<velmor::brix::CraftPartsCategory> _category);

private:
    void PushProcess() override;

    std::shared_ptr<velmor::brix::CraftPartsCategory> m_Category;
};

/// Places a part of its type and closes the list.
class PartsIcon final : public IconBase {
public:
    Ref<Object> m_Loading;

    void SetInfo(PartsInformation _information);

private:
    void PushProcess() override;
    Task LoadThumbnail();

    PartsInformation m_PartInfo;
};

/// Returns to the folders.
class BackIcon final : public IconBase {
    void PushProcess() override;
};
