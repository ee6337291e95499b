#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace velmor::FileArchiver {

/// The header of one entry of an archive: the size of its data, the size of its name, and the name in UTF-8.
struct ArchiveFileInfo {
    int32_t fileSize = 0;
    std::string FileName;

    void Write(std::ostream& dest) const;
    void Read(std::istream& src);
    void Dump() const;
};

/// The packed archive: the number of entries, their headers, then their data in the same order.
///
/// Whatever fails throws std::runtime_error, an archive that ends early or states a negative number included.
/// No file is ever left half written.
class FileArchiver {
public:
    using Path = std::filesystem::path;

    static constexpr int32_t BUFFER_SIZE = 1 << 20;
    static constexpr int32_t MAX_FILE_SIZE = INT32_MAX;
    static constexpr int32_t SPLIT_SIZE = 1 << 20;
    static constexpr char SPLIT_PATH[] = "split/";

    /// A file to pack, and the name of its entry.
    struct Source {
        std::string name;
        Path path;
    };

    static std::vector<ArchiveFileInfo> ExtractHeaderInfo(std::istream& input);
    static void WriteHeaderInfo(std::ostream& dest, const std::vector<ArchiveFileInfo>& infos);
    /// Copies the entry's data, which must come next in the input.
    static void ReadData(const ArchiveFileInfo& info, std::istream& input, std::ostream& dest);
    static void ReadData(const ArchiveFileInfo& info, std::istream& input, const Path& dest);

    static void Pack(const Path& exportPath, const std::vector<Source>& sources);
    /// Names each entry after its file, without the folder.
    static void CreateArchive(const Path& exportPath, const std::vector<Path>& srcFiles, bool isSplit);
    /// Gives the files written. An empty `dest` means the archive's own folder.
    static std::vector<Path> ExtractToFile(const Path& input, const Path& dest);
    static std::vector<Path> ExtractToFile(const std::vector<Path>& splitFiles, const Path& exportPath);

    /// Cuts an archive into parts in SPLIT_PATH beside it, each its index and then whole buffers of the archive.
    static std::vector<Path> SplitFile(const Path& filename, int32_t dividedSize);
    /// The parts must be in order.
    static void RebuildArchive(const Path& exportPath, const std::vector<Path>& splitFiles);
    /// Leaves an empty folder, whatever was there.
    static void CreateDirectory(const Path& path);
};

}  // namespace velmor::FileArchiver
