/*
 * Reads and writes the consent as a single preference string, either "True" alone or an account's
 * UUID, the separator and "True".
 */
#include "shell/title/rule_consent.h"

#include <strings.h>

#include "engine/io/preferences.h"
#include "engine/prelude.h"

namespace {

constexpr char kKey[] = "isRuleConsent";
constexpr std::string_view kSeparator = "__<ND>__";

}  // namespace

bool RuleConsent::IsGiven() {
    std::string consent = Preferences::GetString(kKey);
    if (consent.empty()) return false;
    // From "abc__<ND>__True" this keeps "True"; a second separator and what follows it would be
    // cut off too.
    if (const size_t first = consent.find(kSeparator); first != std::string::npos) {
        consent.erase(0, first + kSeparator.size());
        consent = consent.substr(0, consent.find(kSeparator));
    }
    Log::Info("!!!!! SAVE RULE CONSENT Exist : {}", consent);
    // Upper and lower case count the same.
    return strcasecmp(consent.c_str(), "True") == 0;
}

void RuleConsent::Give(std::string_view uuid) {
    Preferences::SetString(kKey, fmt::format("{}{}True", uuid, uuid.empty() ? "" : kSeparator));
    Log::Info("!!!!! SAVE RULE CONSENT : True");
    Preferences::Save();
}
