#include "resman/archive/file_archiver.h"

#include <fstream>
#include <sstream>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/io/file.h"
#include "resman/archive/io_utility.h"

namespace velmor::FileArchiver {
namespace {

using Path = FileArchiver::Path;

engine::Global<std::array<char, FileArchiver::BUFFER_SIZE>> WORK_AREA;

int32_t ReadCount(std::istream& input) {
    const int32_t count = IOUtility::ReadInt(input);
    if (count < 0) throw std::runtime_error("The archive states a negative count or size.");
    return count;
}

/// Goes piece by piece, so a size that the archive only claims takes no memory.
void CopyExactly(std::istream& input, std::ostream& dest, int32_t size) {
    while (size > 0) {
        const int32_t count = IOUtility::ReadBytes(input, *WORK_AREA, size);
        if (count == 0) throw std::runtime_error("The archive ends inside an entry.");
        dest.write(WORK_AREA->data(), count);
        size -= count;
    }
}

std::ifstream Open(const Path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("Cannot read " + path.string());
    return file;
}

void Save(const Path& path, const std::stringstream& content) {
    if (!engine::WriteFileAtomically(path, content.view())) throw std::runtime_error("Cannot write " + path.string());
}

std::stringstream Join(const std::vector<Path>& splitFiles) {
    if (splitFiles.empty()) throw std::runtime_error("Too few arguments to function.");
    std::stringstream archive;
    for (int32_t index = 0; const Path& path : splitFiles) {
        std::ifstream part = Open(path);
        if (IOUtility::ReadInt(part) != index++) throw std::runtime_error(path.string() + " is out of order.");
        IOUtility::ReadAndWriteBytes(archive, part, *WORK_AREA);
    }
    return archive;
}

std::vector<Path> ExtractAll(std::istream& archive, const Path& folder) {
    std::vector<Path> written;
    for (const ArchiveFileInfo& info : FileArchiver::ExtractHeaderInfo(archive)) {
        const std::optional<Path> target = engine::FileInside(folder, info.FileName);
        if (!target) throw std::runtime_error(info.FileName + " is outside the folder.");
        FileArchiver::ReadData(info, archive, *target);
        written.push_back(*target);
    }
    return written;
}

}  // namespace

void ArchiveFileInfo::Write(std::ostream& dest) const {
    IOUtility::WriteInt(dest, fileSize);
    IOUtility::WriteInt(dest, static_cast<int32_t>(FileName.size()));
    dest << FileName;
}

void ArchiveFileInfo::Read(std::istream& src) {
    fileSize = ReadCount(src);
    const int32_t fileNameSize = ReadCount(src);
    std::ostringstream fileNameData;
    CopyExactly(src, fileNameData, fileNameSize);
    FileName = fileNameData.str();
}

void ArchiveFileInfo::Dump() const {
    engine::Log::Info("FileName = {}", FileName);
    engine::Log::Info("FileSize = {}", fileSize);
}

std::vector<ArchiveFileInfo> FileArchiver::ExtractHeaderInfo(std::istream& input) {
    std::vector<ArchiveFileInfo> infos;
    for (int32_t left = ReadCount(input); left > 0; --left) infos.emplace_back().Read(input);
    return infos;
}

void FileArchiver::WriteHeaderInfo(std::ostream& dest, const std::vector<ArchiveFileInfo>& infos) {
    IOUtility::WriteInt(dest, static_cast<int32_t>(infos.size()));
    for (const ArchiveFileInfo& info : infos) info.Write(dest);
}

void FileArchiver::ReadData(const ArchiveFileInfo& info, std::istream& input, std::ostream& dest) {
    CopyExactly(input, dest, info.fileSize);
}

void FileArchiver::ReadData(const ArchiveFileInfo& info, std::istream& input, const Path& dest) {
    std::stringstream data;
    ReadData(info, input, data);
    Save(dest, data);
}

void FileArchiver::Pack(const Path& exportPath, const std::vector<Source>& sources) {
    std::vector<ArchiveFileInfo> infos;
    for (const auto& [name, path] : sources) {
        const uintmax_t size = std::filesystem::file_size(path);
        if (size >= MAX_FILE_SIZE) throw std::runtime_error("Can not support file size over 2GB.");
        infos.push_back({static_cast<int32_t>(size), name});
    }
    std::stringstream archive;
    WriteHeaderInfo(archive, infos);
    for (size_t index = 0; index < sources.size(); ++index) {
        std::ifstream file = Open(sources[index].path);
        ReadData(infos[index], file, archive);
    }
    Save(exportPath, archive);
}

void FileArchiver::CreateArchive(const Path& exportPath, const std::vector<Path>& srcFiles, bool isSplit) {
    std::vector<Source> sources;
    sources.reserve(srcFiles.size());
    for (const Path& path : srcFiles) sources.push_back({path.filename(), path});
    Pack(exportPath, sources);
    if (isSplit) SplitFile(exportPath, SPLIT_SIZE);
}

std::vector<Path> FileArchiver::ExtractToFile(const Path& input, const Path& dest) {
    std::ifstream archive = Open(input);
    return ExtractAll(archive, dest.empty() ? input.parent_path() : dest);
}

std::vector<Path> FileArchiver::ExtractToFile(const std::vector<Path>& splitFiles, const Path& exportPath) {
    std::stringstream archive = Join(splitFiles);
    return ExtractAll(archive, exportPath);
}

std::vector<Path> FileArchiver::SplitFile(const Path& filename, int32_t dividedSize) {
    std::ifstream archive = Open(filename);
    const Path folder = filename.parent_path() / SPLIT_PATH;
    CreateDirectory(folder);

    std::vector<Path> parts;
    while (archive.peek() != EOF) {
        std::stringstream part;
        IOUtility::WriteInt(part, static_cast<int32_t>(parts.size()));
        int64_t copied = 0;
        do {
            const int32_t count = IOUtility::ReadBytes(archive, *WORK_AREA);
            part.write(WORK_AREA->data(), count);
            copied += count;
        } while (archive && copied < dividedSize);
        parts.push_back(folder / fmt::format("{:04}_{}", parts.size(), filename.filename().string()));
        Save(parts.back(), part);
    }
    return parts;
}

void FileArchiver::RebuildArchive(const Path& exportPath, const std::vector<Path>& splitFiles) {
    Save(exportPath, Join(splitFiles));
}

void FileArchiver::CreateDirectory(const Path& path) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
}

}  // namespace velmor::FileArchiver
