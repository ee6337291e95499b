#pragma once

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

}  // namespace server
