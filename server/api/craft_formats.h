#pragma once

#include "server/api/banned_words.h"
#include "server/api/fields.h"
#include "server/storage/craft_table.h"

namespace server {

/// What is kept of an uploaded craft document.
struct CraftDocument {
    bool cleared = false;
    Commentary commentary;
    CraftFiles files;
};

/// Refuses a document that the game could not read back, has too many parts or holds a banned word.
CraftDocument ReadCraftDocument(const Json& json, const BannedWords& bannedWords);
/// From a document or the like; refuses overlong texts and banned words.
Commentary ReadCommentary(const Json& json, const BannedWords& bannedWords);

/// Reads back a document or picture that was stored; one that cannot be read ends the call as a server fault.
Json ParseStored(std::string_view text);
/// The document as uploaded, with the craft's current commentary and its app version.
Json DocumentJson(const Craft& craft, const CraftFiles& files);
Json SlotJson(const Craft& craft);
Json DetailJson(const Craft& craft, const std::string& ownerName);

}  // namespace server
