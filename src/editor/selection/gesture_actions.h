#pragma once

// The cursor's buttons that are worked by dragging from them. Each gesture makes one undo entry.

#include "editor/selection/select_action_base.h"

/// A gesture that follows the finger around the cursor.
class SelectActionTurn : public SelectActionBase {
protected:
    void PointerDown(const PointerEvent& event, CraftParts& parts) override;
    /// Degrees, counter-clockwise.
    virtual void Turn(CraftParts& _parts, float _angle) = 0;

private:
    static constexpr float m_Speed = 0.05f;

    void PointerDrag(const PointerEvent& event, CraftParts& parts) final;
};

class SelectActionRotation final : public SelectActionTurn {
    void Turn(CraftParts& _parts, float _angle) override;
};

/// Turns the part from one multiple of 15 degrees to the next.
class SelectActionRotation15 final : public SelectActionTurn {
    void PointerDown(const PointerEvent& event, CraftParts& parts) override;
    void Turn(CraftParts& _parts, float _angle) override;

    /// Gathered since the last step.
    float m_NowRotZ = 0;
};

/// Turns the force of an area zone, not the zone.
class SelectActionAreaEffectorRotation final : public SelectActionTurn {
    bool Suits(const CraftParts& _parts) const override;
    void Turn(CraftParts& _parts, float _angle) override;
};

/// A gesture that grows something as the finger leaves the part, and shrinks it as the finger comes nearer.
class SelectActionPull : public SelectActionBase {
protected:
    void PointerDown(const PointerEvent& event, CraftParts& parts) override;
    /// The growth along each axis.
    virtual void Pull(CraftParts& _parts, Vec2 _growth) = 0;

private:
    void PointerDrag(const PointerEvent& event, CraftParts& parts) final;

    /// In the UI camera's world, so that the zoom makes no difference.
    Vec2 m_PrevPos{0};
    /// In the game's world.
    Vec2 m_DownPos{0};
};

class SelectActionScale final : public SelectActionPull {
    void Pull(CraftParts& _parts, Vec2 _growth) override;
};

/// A pull by one value, for which only the diagonal share of a move counts.
class SelectActionPullDiagonal : public SelectActionPull {
protected:
    void PointerDown(const PointerEvent& event, CraftParts& parts) override;
    virtual void Grow(CraftParts& _parts, float _growth) = 0;

private:
    void Pull(CraftParts& _parts, Vec2 _growth) final;

    Vec2 m_Gathered{0};
};

/// Keeps the part's shape.
class SelectActionScaleAll final : public SelectActionPullDiagonal {
    void Grow(CraftParts& _parts, float _growth) override;
};

/// The width of a cord.
class SelectActionElasticScaleCord final : public SelectActionPullDiagonal {
    bool Suits(const CraftParts& _parts) const override { return HasPartner(_parts); }
    void PointerDown(const PointerEvent& event, CraftParts& parts) override;
    void Grow(CraftParts& _parts, float _growth) override;

    /// What the cord has not taken yet: it keeps whole hundredths, which is more than a slow move brings.
    float m_Rest = 0;
};
