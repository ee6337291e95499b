#pragma once

#include <istream>
#include <string_view>

namespace engine {

/// Reads bytes in place, from first to last. They must outlive it.
class MemoryStream : private std::streambuf, public std::istream {
public:
    explicit MemoryStream(std::string_view bytes) : std::istream(this) {
        char* begin = const_cast<char*>(bytes.data());
        setg(begin, begin, begin + bytes.size());
    }
};

}  // namespace engine
