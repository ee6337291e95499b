/*
 * Parses a document from fuzzed JSON, encodes it, parses that and encodes once more; the two
 * encodings have to match.
 */
#include <cstdlib>

#include "craft/records/parts_storage_manager.h"

using velmor::physics::craft::PartsStorageManager;

/// Whatever the reader accepts must survive being written and read again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Not advanced here, so both passes see the same time.
    static const ManualClock clock;
    Time::SetClock(clock);

    PartsStorageManager document, again;
    try {
        // Malformed JSON is passed on as null.
        document.ParseFromJSON(ParseJson({reinterpret_cast<const char*>(data), size}).value_or(Json()));
    } catch (const JsonError&) {
        return 0;
    }
    const Json written = JsonKeys::Encode(document);
    again.ParseFromJSON(written);
    if (JsonKeys::Encode(again) != written) std::abort();
    return 0;
}
