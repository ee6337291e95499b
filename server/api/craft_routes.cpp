#include <chrono>

#include "server/api/call.h"
#include "server/api/craft_formats.h"

namespace server {
namespace {

constexpr int64_t kPages = 5;
constexpr int64_t kSlots = kPages * 20;
constexpr size_t kMaxDetailsPerCall = 1000;
constexpr size_t kMaxAppVersionBytes = 100;

CraftTable Crafts(const Call& call) { return CraftTable(call.database); }

int64_t RequestedSlot(const Call& call) {
    const int64_t slot = call.request.Integer("slot_no");
    Require(slot >= 1 && slot <= kSlots);
    return slot;
}

std::optional<Craft> InRequestedSlot(const Call& call) {
    return Crafts(call).FindInSlot(call.SignedIn().user, RequestedSlot(call));
}

/// Another's private craft is treated as one that does not exist.
std::optional<Craft> FindVisible(const Call& call, int64_t id) {
    const std::optional<Craft> craft = Crafts(call).Find(id);
    return craft && (craft->IsPublic() || craft->owner == call.SignedIn().user) ? craft : std::nullopt;
}

Craft VisibleCraft(const Call& call) { return Required(FindVisible(call, call.request.Integer("craft_id"))); }

Craft OwnCraft(const Call& call) {
    Craft craft = VisibleCraft(call);
    Require(craft.owner == call.SignedIn().user);
    return craft;
}

void SetPublic(Craft& craft, bool isPublic) {
    if (isPublic) {
        Require(craft.cleared);
        craft.state = ReleaseState::Public;
    } else if (craft.IsPublic()) {
        craft.state = ReleaseState::Withdrawn;
    }
}

void List(Call& call) {
    Json slots = Json::array();
    for (const Craft& craft : Crafts(call).AllOf(call.SignedIn().user)) slots.push_back(SlotJson(craft));
    call.answer["craft_page_count"] = kPages;
    call.answer["craft_slot_data_list_count"] = slots.size();
    call.answer["craft_slot_data_list"] = std::move(slots);
}

void SlotContains(Call& call) { call.answer["is_contain"] = InRequestedSlot(call).has_value(); }

void Details(Call& call) {
    const Json& ids = call.request.List("craft_id_list");
    Require(ids.size() <= kMaxDetailsPerCall);
    Json details = Json::array();
    for (const Json& id : ids) {
        Require(id.is_number_integer());
        const std::optional<Craft> craft = FindVisible(call, id);
        if (!craft) continue;
        Rows owner = call.database.Query("SELECT name FROM users WHERE id = ?", craft->owner);
        owner.Next();
        details.push_back(DetailJson(*craft, owner.Text(0)));
    }
    call.answer["craft_detail_data_list"] = std::move(details);
}

template <std::string CraftFiles::* picture>
void Thumbnail(Call& call) {
    call.answer["thumbnail"] = ParseStored(Crafts(call).Files(VisibleCraft(call).id).*picture);
}

void SendDocument(Call& call, const Craft& craft) {
    call.answer["craft_data"] = DocumentJson(craft, Crafts(call).Files(craft.id));
}

void Download(Call& call) { SendDocument(call, VisibleCraft(call)); }

void DownloadOwnSlot(Call& call) { SendDocument(call, Required(InRequestedSlot(call))); }

void Upload(Call& call) {
    const CraftDocument document = ReadCraftDocument(call.request.Value("craft_data"), call.config.bannedWords);
    Craft craft = InRequestedSlot(call).value_or(Craft{.owner = call.SignedIn().user, .slot = RequestedSlot(call)});
    craft.appVersion = call.request.TextOrEmpty("app_version");
    Require(craft.appVersion.size() <= kMaxAppVersionBytes);
    // The game's thumbnail cache tells uploads apart by their time, so it moves on even if the clock does not.
    const int64_t now = std::chrono::system_clock::now().time_since_epoch() / std::chrono::microseconds(1);
    craft.uploadedAt = std::max(now, craft.uploadedAt + 1);
    craft.cleared = document.cleared;
    craft.commentary = document.commentary;
    SetPublic(craft, call.request.Flag("public_flag"));

    call.answer["craft_id"] = Crafts(call).Store(craft, document.files);
    call.database.Run("UPDATE users SET upload_count = upload_count + 1 WHERE id = ?", craft.owner);
}

/// A game that has missed the answer to an upload sends the same again, with a later time.
bool RepeatsUploadOf(const Call& call, const Craft& craft) {
    Json sent = call.request.Value("craft_data");
    Json stored = ParseStored(Crafts(call).Files(craft.id).document);
    if (!sent.is_object()) return false;
    sent.erase("save_time");
    stored.erase("save_time");
    return sent == stored && call.request.Flag("public_flag") == craft.IsPublic();
}

void UploadUnlessUsed(Call& call) {
    const std::optional<Craft> stored = InRequestedSlot(call);
    if (!stored || call.request.FlagOrFalse("overwrite_flag")) return Upload(call);
    Require(RepeatsUploadOf(call, *stored), Status::SlotUsed);
    call.answer["craft_id"] = stored->id;
}

void SaveChanges(Call& call, const Craft& craft) {
    Crafts(call).Update(craft);
    call.answer["craft_slot_data"] = SlotJson(craft);
}

void Describe(Call& call) {
    Craft craft = OwnCraft(call);
    craft.commentary = ReadCommentary(call.request.Value("craft_update_data"), call.config.bannedWords);
    SaveChanges(call, craft);
}

template <bool isPublic>
void Publish(Call& call) {
    Craft craft = OwnCraft(call);
    SetPublic(craft, isPublic);
    SaveChanges(call, craft);
}

constexpr Route kRoutes[] = {
    {"/craft/craftlist", List},
    {"/craft/slotcontain", SlotContains},
    {"/craft/detail", Details},
    {"/craft/thumbnail", Thumbnail<&CraftFiles::thumbnail>},
    {"/craft/thumbnaillarge", Thumbnail<&CraftFiles::thumbnailLarge>},
    {"/craft/downloadownslot", DownloadOwnSlot},
    {"/craft/download", Download},
    {"/debug/craft/download", Download},
    {"/craft/upload", Upload},
    {"/craft/upload2", UploadUnlessUsed},
    {"/craft/update", Describe},
    {"/craft/release", Publish<true>},
    {"/craft/close", Publish<false>},
};

}  // namespace

std::span<const Route> CraftRoutes() { return kRoutes; }

}  // namespace server
