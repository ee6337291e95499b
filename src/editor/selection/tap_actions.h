#pragma once

// The cursor's buttons that act when the finger lifts.

#include "editor/selection/select_action_base.h"

class SelectActionTap : public SelectActionBase {
protected:
    virtual void Act(CraftParts& _parts) = 0;

private:
    void PointerUp(const PointerEvent& event, CraftParts& parts) final;
};

/// A button that joins things or parts them, and looks like what it would do.
class SelectActionJoin : public SelectActionTap {
public:
    struct Face {
        std::shared_ptr<Sprite> sprite;
        std::string caption;
    };
    Face m_GroupIcon, m_ReleaseIcon;

    void SetIcon(const CraftParts& _parts) final;

private:
    virtual bool CanJoin(const CraftParts& _parts) const = 0;
    virtual bool CanRelease(const CraftParts& _parts) const = 0;
    bool Suits(const CraftParts& _parts) const final { return CanJoin(_parts) || CanRelease(_parts); }
};

/// Fixes a temporary group, or releases a fixed one.
class SelectActionGroup final : public SelectActionJoin {
    bool CanJoin(const CraftParts& _parts) const override;
    bool CanRelease(const CraftParts& _parts) const override;
    void Act(CraftParts& _parts) override;
};

/// Attaches a cord end to the part that it lies over, or detaches all those of a part.
class SelectActionElasticLink final : public SelectActionJoin {
    bool CanJoin(const CraftParts& _parts) const override;
    bool CanRelease(const CraftParts& _parts) const override;
    void Act(CraftParts& _parts) override;
};

/// Opens a parameter dialog. That looks at the selection itself, so it opens also when the selection went meanwhile.
class SelectActionParams : public SelectActionTap {
protected:
    virtual void Open() = 0;

private:
    void Act(CraftParts&) final { Open(); }
    void PointerUpUnselected(const PointerEvent&) final;
};

class SelectActionOption final : public SelectActionParams {
    void Open() override;
};

class SelectActionElasticOption final : public SelectActionParams {
    bool Suits(const CraftParts& _parts) const override { return HasPartner(_parts); }
    void Open() override;
};

/// Edits a text part in the text dialog.
class SelectActionTextInput final : public SelectActionTap {
    bool Suits(const CraftParts& _parts) const override;
    void AwakeProcess() override;
    void UpDateProcess() override;
    void Act(CraftParts& _parts) override;

    /// The cursor's canvas, which the dialog covers.
    Ref<ui::Area> m_UIRectTransfrom;
    Ref<CraftParts> m_SelectTextObject;
};
