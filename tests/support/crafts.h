#pragma once

#include "craft/records/parts_storage_manager.h"
#include "craft/tags.h"

/// A part of a craft that a test writes out. The type is "1" (a square) or "2" (a disc) unless it is a special one.
///
///     PartOf("ball", "2", {0, 3}).Target().Scale({2, 2})
class PartOf {
public:
    using DeployParts = velmor::physics::craft::DeployParts;
    using Tag = velmor::physics::craft::define::Tag;

    /// A special type brings its tag, and stays where it is; any other part falls.
    PartOf(std::string name, const std::string& uuid, Vec2 position = {});
    static PartOf Group(std::string name, Vec2 position, const std::vector<PartOf>& members);
    /// One end of a cord; attach it by making it a member of a part.
    static PartOf CordEnd(std::string name, std::string partner, bool isOwner, Vec2 position = {});

    PartOf Fixed() const { return Set("parts_kinematic", true); }
    PartOf Target() const { return Set("parts_object_tag", Tag::TAG_CLEAR_TARGET); }
    PartOf Hinged(Vec2 anchor = {}) const;
    PartOf Scale(Vec2 scale) const;
    PartOf Angle(float degrees) const { return Set("parts_rot_z", DeployParts::ConvertFloatToInt(degrees)); }
    PartOf Members(const std::vector<PartOf>& members) const;
    /// Any key of the record, such as a sub-record.
    PartOf Set(const char* key, Json value) const;

    const Json& AsJson() const { return m_json; }

private:
    Json m_json;
};

/// A craft document of these parts. `goal` is its "goal_condition"; `floor` its "floor_condition".
std::shared_ptr<velmor::physics::craft::PartsStorageManager> CraftOf(const std::vector<PartOf>& parts, Json goal = {},
                                                                     Json floor = {});
