#include "server/api/craft_formats.h"

#include <stdexcept>

#include <fmt/chrono.h>

#include "server/api/status.h"

namespace server {
namespace {

constexpr int64_t kMaxParts = 1000;
/// Far more than the game's forms take; it keeps slot lists small.
constexpr size_t kMaxCommentaryCharacters = 4000;

/// Gives the number of parts, groups and their members alike.
int64_t CheckParts(const Json& list, const BannedWords& bannedWords) {
    int64_t count = 0;
    for (const Json& element : list) {
        const Fields part(element);
        part.CheckIntegers({"parts_data_version", "parts_pos_x", "parts_pos_y", "parts_rot_x", "parts_rot_y",
                            "parts_rot_z", "parts_scale_x", "parts_scale_y", "parts_scale_z", "parts_weight",
                            "parts_gravityscale", "parts_hinge_anchor_x", "parts_hinge_anchor_y"});
        part.CheckFlags({"parts_kinematic", "parts_reversal_x", "parts_reversal_y", "parts_hinge_flag"});
        part.CheckTexts({"parts_object_tag", "parts_object_name", "parts_base_name"});
        part.CheckObjects({"parts_hit_action", "parts_elastic_cord", "parts_physics_material", "parts_point_effector",
                           "parts_area_effector"});
        bannedWords.Check(part.TextOrEmpty("parts_text"));
        count += 1 + CheckParts(part.ListOrEmpty("parts_group_list"), bannedWords);
    }
    return count;
}

/// A document without the picture gets an empty one, since the game cannot read an answer that has none.
std::string ReadPicture(const Fields& document, const char* key) {
    if (!document.Has(key)) return R"({"capture_image":"","capture_width":0,"capture_height":0})";
    const Fields picture(document.Value(key));
    picture.CheckTexts({"capture_image"});
    picture.CheckIntegers({"capture_width", "capture_height"});
    return engine::WriteJson(document.Value(key));
}

std::string TimeText(int64_t microseconds) {
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:06}Z", fmt::gmtime(microseconds / 1'000'000), microseconds % 1'000'000);
}

void AddCommentary(Json& json, const Commentary& commentary) {
    json["title"] = commentary.title;
    json["category_tag_id"] = commentary.categoryTag;
    json["description"] = commentary.description;
}

/// The keys that slot and details share.
Json SummaryJson(const Craft& craft) {
    Json json = {{"craft_id", craft.id},
                 {"app_version", craft.appVersion},
                 {"created_at", TimeText(craft.uploadedAt)},
                 {"release_state", craft.state}};
    AddCommentary(json, craft.commentary);
    return json;
}

}  // namespace

CraftDocument ReadCraftDocument(const Json& json, const BannedWords& bannedWords) {
    const Fields document(json);
    document.CheckIntegers({"craft_data_version"});
    document.CheckTexts({"save_time"});
    document.CheckObjects({"goal_condition", "floor_condition", "bgm_info"});
    const int64_t parts = CheckParts(document.ListOrEmpty("parts_list"), bannedWords);
    Require(std::max(parts, document.IntegerOrZero("parts_num")) <= kMaxParts, Status::TooManyParts);
    return {document.FlagOrFalse("cleared_flag"),
            ReadCommentary(json, bannedWords),
            {ReadPicture(document, "thumbnail"), ReadPicture(document, "thumbnail_large"), engine::WriteJson(json)}};
}

Commentary ReadCommentary(const Json& json, const BannedWords& bannedWords) {
    const Fields fields(json);
    const auto text = [&](const char* key) {
        std::string value = fields.TextOrEmpty(key);
        Require(CountCharacters(value) <= kMaxCommentaryCharacters);
        bannedWords.Check(value);
        return value;
    };
    return {text("title"), fields.IntegerOrZero("category_tag_id"), text("description")};
}

Json ParseStored(std::string_view text) {
    std::optional<Json> json = engine::ParseJson(text);
    if (!json) throw std::runtime_error("a stored document cannot be read");
    return std::move(*json);
}

Json DocumentJson(const Craft& craft, const CraftFiles& files) {
    Json json = ParseStored(files.document);
    AddCommentary(json, craft.commentary);
    json["craft_app_version"] = craft.appVersion;
    return json;
}

Json SlotJson(const Craft& craft) {
    Json json = SummaryJson(craft);
    json["slot_no"] = craft.slot;
    json["clear_flag"] = craft.cleared;
    json["public_flag"] = craft.IsPublic();
    return json;
}

Json DetailJson(const Craft& craft, const std::string& ownerName) {
    Json json = SummaryJson(craft);
    json["craft_user_id"] = craft.owner;
    json["craft_user_name"] = ownerName;
    // Nothing in this game plays or rates another's craft.
    for (const char* count : {"played_count", "cleared_count", "thumbsup_count", "mylist_count"}) json[count] = 0;
    json["star_aggregated"] = 0.0;
    for (int stars = 1; stars <= 5; ++stars) json["star_count_list"].push_back({{"star_num", stars}, {"count", 0}});
    return json;
}

}  // namespace server
