#pragma once

namespace velmor::physics::craft::define {

/// What a placed object is. Stored crafts hold these texts.
struct Tag {
    static constexpr char TAG_PARTS[] = "Brix_Parts";
    static constexpr char TAG_CLEAR_TARGET[] = "Brix_ClearTarget";
    static constexpr char TAG_CLEAR_RANGE[] = "Brix_ClearRange";
    static constexpr char TAG_NOT_DRAW[] = "Brix_NotDraw";
    static constexpr char TAG_GROUP_TEMP[] = "Brix_GroupTemp";
    static constexpr char TAG_GROUP[] = "Brix_Group";
    static constexpr char TAG_DRAW_ROOT[] = "Brix_draw_root";
    static constexpr char TAG_DRAW_SPHERE[] = "Brix_DrawSphere";
    static constexpr char TAG_TEXT_OBJECT[] = "Brix_TextObject";
    static constexpr char TAG_ELASTIC_CODE[] = "Brix_ElasticCord";
    static constexpr char TAG_POINT_EFFECTER[] = "Brix_PointEffector";
    static constexpr char TAG_AREA_EFFECTER[] = "Brix_AreaEffector";
};

/// Endings of the unique names of placed objects.
struct NameTag {
    static constexpr char NAME_CLEAR_RANGE[] = "_clearRange";
    static constexpr char NAME_NOT_DRAW[] = "_NotDrawArea";
    static constexpr char NAME_GROUP[] = "_group";
    static constexpr char NAME_TEXT[] = "_text";
    static constexpr char NAME_ELASTIC[] = "_elastic";
};

/// Drawing is refused near colliders of QUESTION_LAYER; goal ranges and texts are on OTHER_LAYER.
struct Layer {
    static constexpr char GAME_LAYER[] = "GameLayer";
    static constexpr char QUESTION_LAYER[] = "QuestionLayer";
    static constexpr char DRAW_AREA_LAYER[] = "DrawAreaLayer";
    static constexpr char OTHER_LAYER[] = "OtherLayer";
    static constexpr char LINE_FRAME_LAYER[] = "LineFrame";
};

/// The part types that the game treats specially. Point zone A pulls, B pushes.
struct SpecalPartsUUID {
    static constexpr char PARTS_CLEAR_RANGE[] = "239";
    static constexpr char PARTS_NOT_DRAW[] = "240";
    static constexpr char PARTS_TEXT_OBJECT[] = "241";
    static constexpr char PARTS_ELASTIC_CORD[] = "375";
    static constexpr char PARTS_AREA_EFFECTPOR[] = "433";
    static constexpr char PARTS_POINT_EFFECTPOR_A[] = "434";
    static constexpr char PARTS_POINT_EFFECTPOR_B[] = "435";
};

}  // namespace velmor::physics::craft::define
