#pragma once

#include <string>
#include <string_view>

namespace server {

/// 122 random bits in the usual form.
std::string NewUuid();
/// 256 random bits.
std::string NewSignInId();
/// 80 random bits as 16 capitals and digits, without those that look alike: players copy it by hand.
std::string NewHandOffCode();

/// What is stored in place of one of these. They are too random to be searched for, so it needs no salt.
std::string Hash(std::string_view secret);

}  // namespace server
