#pragma once

#include "devtools/gimmick_info.h"

namespace engine::ui {
class Area;
}

namespace velmor::physics::devext {

/// The form for one kind of gimmick record.
class GimmickInspector {
public:
    virtual ~GimmickInspector() = default;

    /// The rows go where GimmickInspectorDrawManager puts them, whatever `_root` is.
    virtual void Create(Ref<ui::Area> _root) = 0;
    virtual void LoadFromJSON(const std::string& _json) = 0;
    /// A row that cannot be read is logged; it and the rows after it keep their values.
    virtual std::string StoreToJSON() = 0;
    /// Destroys the rows.
    virtual void Dispose() = 0;
};

/// Both give null for a type that has no form.
struct GimmickInspectorFactory {
    static std::unique_ptr<GimmickInspector> Create(const PartsGimmickInfo& _info);
};

struct ExtraGimmickInspectorFactory {
    static std::unique_ptr<GimmickInspector> Create(const ExtraGimmickInfo& _info);
};

struct ExtraGimmickDetector {
    /// The kind of area on or below the part.
    static ExtraGimmickType GetExtraType(const Object& _part);
};

}  // namespace velmor::physics::devext
