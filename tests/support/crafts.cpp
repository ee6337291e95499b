/*
 * Writes crafts as JSON records and has PartsStorageManager load them. Each modifier goes through
 * Set, which changes a copy, so calls can be chained and one part can serve as the base of several
 * others. Positions, scales and hinge anchors are stored as whole thousandths.
 */
#include "support/crafts.h"

#include <map>

using velmor::physics::craft::PartsStorageManager;

namespace {

int32_t Stored(float value) { return static_cast<int32_t>(std::lround(value * 1000)); }

Json ListOf(const std::vector<PartOf>& parts) {
    Json list = Json::array();
    for (const PartOf& part : parts) list.push_back(part.AsJson());
    return list;
}

}  // namespace

PartOf::PartOf(std::string name, const std::string& uuid, Vec2 position) {
    static const std::map<std::string, const char*> kSpecialTags{
        {"239", Tag::TAG_CLEAR_RANGE},   {"240", Tag::TAG_NOT_DRAW},      {"241", Tag::TAG_TEXT_OBJECT},
        {"375", Tag::TAG_ELASTIC_CODE},  {"433", Tag::TAG_AREA_EFFECTER}, {"434", Tag::TAG_POINT_EFFECTER},
        {"435", Tag::TAG_POINT_EFFECTER}};
    // Being in the table decides both the tag and the kinematic flag: "375" gets TAG_ELASTIC_CODE
    // and true, while "2" gets TAG_PARTS and false.
    const bool isSpecial = kSpecialTags.contains(uuid);
    m_json = {{"parts_object_tag", isSpecial ? kSpecialTags.at(uuid) : Tag::TAG_PARTS},
              {"parts_object_name", std::move(name)},
              {"parts_base_name", uuid},
              {"parts_pos_x", Stored(position.x)},
              {"parts_pos_y", Stored(position.y)},
              {"parts_kinematic", isSpecial}};
}

PartOf PartOf::Group(std::string name, Vec2 position, const std::vector<PartOf>& members) {
    // Set replaces the tag that the constructor chose; parts_kinematic stays false unless Fixed is
    // added.
    return PartOf(std::move(name), "", position).Set("parts_object_tag", Tag::TAG_GROUP).Members(members);
}

PartOf PartOf::CordEnd(std::string name, std::string partner, bool isOwner, Vec2 position) {
    return PartOf(std::move(name), "375", position)
        .Set("parts_elastic_cord", {{"elastic_link_parant", isOwner}, {"elastic_link_object", std::move(partner)}});
}

PartOf PartOf::Hinged(Vec2 anchor) const {
    return Set("parts_hinge_flag", true)
        .Set("parts_hinge_anchor_x", Stored(anchor.x))
        .Set("parts_hinge_anchor_y", Stored(anchor.y));
}

PartOf PartOf::Scale(Vec2 scale) const {
    return Set("parts_scale_x", Stored(scale.x)).Set("parts_scale_y", Stored(scale.y));
}

// Replaces the whole list, so a second call drops the members of the first.
PartOf PartOf::Members(const std::vector<PartOf>& members) const { return Set("parts_group_list", ListOf(members)); }

// Adds the key or overwrites its value entirely; a sub-record is not merged with the one before
// it.
PartOf PartOf::Set(const char* key, Json value) const {
    PartOf changed = *this;
    changed.m_json[key] = std::move(value);
    return changed;
}

std::shared_ptr<PartsStorageManager> CraftOf(const std::vector<PartOf>& parts, Json goal, Json floor) {
    // The count covers the top level only: a group of three beside one ball gives 2, not 4.
    return PartsStorageManager::Load({{"parts_num", parts.size()},
                                      {"parts_list", ListOf(parts)},
                                      {"goal_condition", std::move(goal)},
                                      {"floor_condition", std::move(floor)}});
}
