#include "resman/archive/packed_asset_information_extractor.h"

#include "engine/io/memory_stream.h"
#include "resman/archive/packed_asset_informations_archiver.h"

namespace velmor::FileArchiver {
namespace {

constexpr int kMillisecondsPerFrame = 32;

Task ExtractPaced(std::shared_ptr<std::istream> input, PackedAssetInformationExtractor::Pack pack) {
    Stopwatch writing;
    int count = 0;
    for (const ArchiveFileInfo& entry : FileArchiver::ExtractHeaderInfo(*input)) {
        const auto& member = PackedAssetInformationsArchiver::ExtractEntry(entry, *input, *pack);
        ++count;
        const int64_t time = writing.ElapsedMilliseconds();
        if (time < kMillisecondsPerFrame) continue;
        Log::Info("<color=green>{}: file write count {} time {}</color>", member.assetPath, count, time);
        co_await NextFrame();
        writing = {};
        count = 0;
    }
}

/// Runs a task and keeps what it threw, instead of leaving it to the log.
Task Catching(Task task, std::shared_ptr<std::exception_ptr> failure) {
    try {
        co_await task;
    } catch (...) {
        *failure = std::current_exception();
    }
}

}  // namespace

Ref<PackedAssetInformationExtractor> PackedAssetInformationExtractor::Instance() {
    if (!instance) instance = Object::Create(OBJECT_NAME)->Add<PackedAssetInformationExtractor>();
    return instance;
}

Task PackedAssetInformationExtractor::ExtractArchive(std::string_view data, Pack packedInfo) {
    // The stream reads the caller's bytes, so the unpacking must not outlive this task.
    struct StopAtEnd {
        TaskHandle task;
        ~StopAtEnd() { task.Stop(); }
    };
    const std::string packPath = packedInfo->assetPath;
    const auto failure = std::make_shared<std::exception_ptr>();
    const StopAtEnd extraction{
        StartTask(Catching(ExtractArchive(std::make_shared<MemoryStream>(data), std::move(packedInfo)), failure))};
    const bool ended = co_await extraction.task;
    if (*failure) std::rethrow_exception(*failure);
    if (!ended) throw std::runtime_error(packPath + " was not unpacked, since its scene ended");
}

Task PackedAssetInformationExtractor::ExtractArchive(std::shared_ptr<std::istream> inputStream, Pack packedInfo) {
    return ExtractPaced(std::move(inputStream), std::move(packedInfo));
}

}  // namespace velmor::FileArchiver
