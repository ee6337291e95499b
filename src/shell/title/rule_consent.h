#pragma once

#include <string_view>

/// The stored record that the player has agreed to the terms.
class RuleConsent {
public:
    /// A record that cannot be read is no consent.
    static bool IsGiven();
    /// `uuid` is that of the account, if it is to be noted with the consent.
    static void Give(std::string_view uuid);
};
