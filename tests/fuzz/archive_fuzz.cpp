#include <cstdlib>
#include <sstream>

#include "engine/io/memory_stream.h"
#include "resman/archive/file_archiver.h"

using velmor::FileArchiver::FileArchiver;

/// Whatever the reader accepts, written again, must be how the input begins: nothing is made up or cut short.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    engine::MemoryStream input(bytes);
    std::ostringstream again;
    std::streamoff expectedSize = 0;
    try {
        const auto entries = FileArchiver::ExtractHeaderInfo(input);
        FileArchiver::WriteHeaderInfo(again, entries);
        expectedSize = again.tellp();
        for (const auto& entry : entries) {
            FileArchiver::ReadData(entry, input, again);
            expectedSize += entry.fileSize;
        }
    } catch (const std::runtime_error&) {
        return 0;
    }
    if (again.tellp() != expectedSize || !bytes.starts_with(again.view())) std::abort();
    return 0;
}
