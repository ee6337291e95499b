#pragma once

#include "engine/io/json_record.h"
#include "engine/physics/contact_handler.h"
#include "engine/prelude.h"

namespace engine {
class LineRenderer;
class SpringJoint;
}  // namespace engine

class CraftParts;

namespace velmor::physics::craft {

class PhysicsParts;

/// The settings of one cord end; the sub-record "parts_elastic_cord". Both ends hold the same three values.
struct ElasticCordData : JsonRecord<ElasticCordData> {
    /// This end owns the line and the spring.
    bool LinkParant = false;
    /// The other end's object.
    std::string LinkObjectName;
    /// The higher, the softer the spring.
    int32_t ExtendValue = 100;
    /// By how many percent the spring wants to be shorter than it is at the start.
    int32_t ShrinkValue = 100;
    /// In hundredths of a unit.
    int32_t LineThick = 1;

    Json ConvertJson() const { return JsonKeys::Encode(*this); }
    void Keys(const JsonKeys& key);
};

/// One end of an elastic cord. The two ends find each other by name. An end that is attached to a part is one of that
/// part's members; in play a spring joins the bodies that the two ends are attached to.
class ElasticCordObject final : public Component, public ContactHandler {
public:
    /// Null gives the defaults.
    void Init(const Json& _json);
    const ElasticCordData& GetElasticCordData() const { return m_ElasticCordData; }
    Json ConvertJson() const { return m_ElasticCordData.ConvertJson(); }
    Ref<PhysicsParts> Parts() const { return m_Parts; }

    /// The other end, or none.
    Ref<ElasticCordObject> LinkObject() const { return m_LinkObject; }
    /// Makes `_other` the partner and hands it this end's spring values.
    void UpdateLinkObject(Ref<ElasticCordObject> _other);
    /// A copied end still has the partner of its original.
    void ForgetLink() { m_LinkObject = nullptr; }
    void SetLinkParant(bool _isOwner) { m_ElasticCordData.LinkParant = _isOwner; }
    /// Links the owner's partner back to it and, in the editor, makes the line.
    void SetCord();
    void CreateLine();
    void RemoveLine();
    /// Hides a free end and its line for a thumbnail, or shows them again.
    void SetViewFrame(bool _isView);

    /// These change both ends.
    void UpdateSpring(int32_t _extend, int32_t _shrink);
    void UpDateLineWidth(float _delta);
    void UpDateLineWidth(int32_t _hundredths);

    bool IsConnected() const { return m_IsConnected; }
    /// A free end lies over a part.
    bool IsHitParts() const { return bool(GetLeadCraftParts()); }
    /// Of those, the one that it came over first.
    Ref<CraftParts> GetLeadCraftParts() const;
    /// Attaches this end to the part, in the editor or in play.
    void ConnectCord(Ref<PhysicsParts> _parts);
    /// Shows it as a free end again; CraftParts takes it out of the part.
    void DisconnectCord();

    /// Both ends are attached, to different bodies.
    bool CanAct() const;
    /// The same, but an end that cannot act is removed.
    bool CheckPossibleElastic();
    void SetSpringJoint2D();
    /// Retunes the spring after one of its bodies has begun to move.
    void RenewalExtend();
    float GetFrequemcy(const PhysicsParts& _first, const PhysicsParts& _second) const;

    void OnUpdate() override;
    void OnOverlapEnter(Collider& other) override { OnOverlapStay(other); }
    void OnOverlapStay(Collider& other) override;
    void OnOverlapExit(Collider& other) override;

private:
    Ref<ElasticCordObject> FindLinkObject() const;
    void SearchLinkObject();
    void InvalidElastic();
    void SetLineWidth(float _width, int32_t _hundredths);
    void PlaceLine();
    void ShowModel(bool _isView);
    /// The part that a collider takes the touches for, if this end could be attached to it now.
    Ref<CraftParts> CandidateOf(const Collider& _collider) const;

    ElasticCordData m_ElasticCordData;
    Ref<ElasticCordObject> m_LinkObject;
    Ref<SpringJoint> m_SpringJoint2D;
    Ref<LineRenderer> m_LineRenderer;
    Ref<PhysicsParts> m_Parts;
    bool m_IsInstalledCord = false;
    Transient<std::vector<Ref<CraftParts>>> m_HitList;
    bool m_IsConnected = false;
};

}  // namespace velmor::physics::craft
