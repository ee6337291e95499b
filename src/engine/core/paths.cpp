#include "engine/core/paths.h"

#include "engine/core/global.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

Global<fs::path> g_data;

}  // namespace

fs::path Paths::Programs() {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

fs::path Paths::Assets() { return Programs().parent_path() / "assets"; }

const fs::path& Paths::Data() { return *g_data; }

void Paths::SetData(const fs::path& folder) {
    fs::create_directories(folder);
    *g_data = fs::canonical(folder);
}

}  // namespace engine
