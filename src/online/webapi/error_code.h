#pragma once

#include <cstdint>

namespace velmor::physics::craft::webapi {

/// The result of a call. The client itself sets those below 20000; a server may send others than these.
struct BrixWebApiErrorCode {
    static constexpr int32_t OK = 0;

    static constexpr int32_t ERROR_CLIENT_EXCEPTION = 10000;
    static constexpr int32_t ERROR_HTTP_TIMEOUT = 10001;
    static constexpr int32_t ERROR_HTTP_CONNECTION = 10002;
    static constexpr int32_t ERROR_PARSE_RESPONSE = 10003;

    static constexpr int32_t ERROR_BAD_REQUEST = 20000;
    static constexpr int32_t ERROR_SERVER_MAINTENANCE = 20001;
    static constexpr int32_t ERROR_SERVER_EXCEPTION = 20002;
    static constexpr int32_t ERROR_DB_EXCEPTION = 20003;
    static constexpr int32_t ERROR_GENERATE_TOKEN = 20100;
    static constexpr int32_t ERROR_FAILED_TO_LOGIN = 20105;
    static constexpr int32_t ERROR_FAILED_TO_SIGNUP = 20106;
    static constexpr int32_t ERROR_LOGIN_BONUS_UNACHIVE = 20107;
    static constexpr int32_t ERROR_INVALID_TOKEN = 20108;
    static constexpr int32_t ERROR_SESSION = 20112;
    static constexpr int32_t ERROR_HANDOFF_CODE_USED = 20113;
    /// The craft has too many parts.
    static constexpr int32_t ERROR_QUESTION_DATA_SIZE = 20300;
    static constexpr int32_t ERROR_NG_WORD = 20400;
    static constexpr int32_t ERROR_NAME_DUPLICATE = 20401;
    /// The slot already holds a craft.
    static constexpr int32_t ERROR_QUESTION_EXISTS = 20301;
    static constexpr int32_t ERROR_USER_NAME_LENGTH = 20401;
};

}  // namespace velmor::physics::craft::webapi
