#pragma once

#include <optional>
#include <utility>

namespace server {

/// An answer's "status_code".
enum class Status {
    Ok = 0,
    BadRequest = 20000,
    Maintenance = 20001,
    ServerException = 20002,
    DatabaseException = 20003,
    FailedToLogin = 20105,
    NotSignedIn = 20112,
    HandOffCodeUsed = 20113,
    TooManyParts = 20300,
    SlotUsed = 20301,
    BannedWord = 20400,
    NameLength = 20401,
};

/// Thrown to end a call with this status, undoing whatever it has changed.
struct Refusal {
    Status status;
};

inline void Require(bool condition, Status otherwise = Status::BadRequest) {
    if (!condition) throw Refusal{otherwise};
}

/// The value, or a refusal when there is none.
template <class T>
T Required(std::optional<T> value, Status otherwise = Status::BadRequest) {
    if (!value) throw Refusal{otherwise};
    return std::move(*value);
}

}  // namespace server
