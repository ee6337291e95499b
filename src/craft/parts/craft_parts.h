#pragma once

#include "craft/parts/physics_parts.h"

namespace engine {
class Collider;
class PolygonCollider;
class Sprite;
}  // namespace engine

class LineFrame;

/// A placed part in the editor. It adds a selection frame, and a trigger of the frame's shape that takes the player's
/// touches in place of the model's own colliders.
///
/// A group is temporary (a multiple selection, which ReleaseSelect dissolves and which is stored as its members) or
/// fixed (stored as one record, with one body).
class CraftParts final : public velmor::physics::craft::PhysicsParts {
public:
    using DeployParts = velmor::physics::craft::DeployParts;

    static constexpr char SELECT_NAME[] = "SelectCollider";

    /// A new empty object at its parent's origin, on the layer of the parts.
    static Ref<Object> CreateChild(std::string _name, Ref<Object> _parent);

    /// Each finishes a freshly built part with a frame around what is given. Bounds are in the part's own space.
    void CraftDataInit(const std::shared_ptr<Sprite>& _sprite, Vec3 _scale);
    void CraftDataInit(const Rect& _bounds);
    void CraftDataInit(Ref<Collider> _collider);

    /// Refit the frame to the text, or to the model's sprite.
    void UpDateFrameToBounds();
    void UpdateFrameToSprite();
    /// Draws the frame again for the part's present scale.
    void UpDateFrameLine();
    void SetHingeAxis(bool _isView);

    /// These change the frame's colour; the cursor holds the selection itself.
    void Select() { Highlight(true); }
    /// False for a cord end, which a multiple selection never takes.
    bool MultipleSelect();
    /// Also dissolves a temporary group.
    void ReleaseSelect();
    Ref<PolygonCollider> SelectCollider() const { return m_SelectCollier; }
    /// The frame shows while the collider is on, and otherwise only with `_isFrameView`.
    void UseSelectCollider(bool _isUse, bool _isFrameView);

    /// The frame's area in thousandths as of the last UpDateAreaSize; smaller parts are drawn in front.
    int32_t AreaSize() const { return m_AreaSize; }
    void UpDateAreaSize();

    /// Makes it a temporary group of these parts; without a list, refits it to the members it has.
    void InitGroupTemp(std::optional<std::vector<Ref<Object>>> _members);
    void InitCraftGroup();
    /// Finishes a copy: new names for its members, and one body for a group.
    void ReplicateInit();

    /// Detaches the cord end of that name, if it is attached to this part.
    void DisconnectCord(std::string_view _name);
    std::vector<Ref<CraftParts>> DisconnectCordAll();

    /// Applies a record for undo and redo. Name, type, model and members stay.
    void SetDeployData(const std::shared_ptr<DeployParts>& _record);

    void UseClearRange(bool _isUse) override;
    bool UpdateReversal(bool _x, bool _y) override;

private:
    void CreateFrame();
    void FitFrame(Vec2 _center, Vec2 _size);
    void CreateSelectCollider();
    void UpDateSelectCollider();
    void Highlight(bool _isOn);
    void FollowModelRotation();

    /// The box around the members' frames, in the group's own space.
    Rect MemberBounds() const;
    void SetGroupFrame(const Rect& _box);
    void TakeIn(CraftParts& _member, bool _isFixedGroup);
    void Release(CraftParts& _member);
    void Detach(CraftParts& _cordEnd);
    int RenameGroupParts(const std::string& _base, int _index);

    Ref<LineFrame> m_LineFrame;
    Ref<PolygonCollider> m_SelectCollier;
    int32_t m_AreaSize = 0;
};
