/*
 * Finds assets by path and makes them on demand. Registration fills Makers; Find looks in g_made
 * first, then runs the maker and keeps what it returns. Load filters that result by kind, and
 * LoadAll calls Load for each matching path. Override writes straight to g_made, so its asset is
 * found before any maker is asked. A template is an asset that holds a build function, so one
 * template can produce many trees.
 */
#include "engine/core/resources.h"

#include <map>
#include <set>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace engine {
namespace {

template <class Value>
using ByPath = std::map<std::string, Value, std::less<>>;

ByPath<std::function<std::shared_ptr<Asset>()>>& Makers() {
    // Built on the first call, because constants in other source files register during static
    // initialization, whose order across files is not fixed.
    static ByPath<std::function<std::shared_ptr<Asset>()>> makers;
    return makers;
}

Global<ByPath<std::shared_ptr<Asset>>> g_made;

std::shared_ptr<Asset> Find(std::string_view path) {
    // A stored null counts as found, so a path that was overridden with null, or whose maker
    // returned null, does not reach the maker again.
    if (const auto made = g_made->find(path); made != g_made->end()) return made->second;
    const auto maker = Makers().find(path);
    if (maker == Makers().end()) return nullptr;

    const std::shared_ptr<Asset> asset = maker->second();
    // "Prefab/FadeManager" gives "FadeManager". Without a slash, npos + 1 wraps to 0 and the whole
    // path is the name.
    if (asset && asset->name.empty()) asset->name = path.substr(path.rfind('/') + 1);
    // Stored only after the maker has returned: one that throws leaves no entry and runs again at
    // the next request.
    return (*g_made)[maker->first] = asset;
}

}  // namespace

Ref<Object> ObjectTemplate::Instantiate(Ref<Object> parent) const {
    const Assembly assembly;
    const Ref<Object> root = m_build();
    if (root && parent) root->SetParent(parent, Keep::LocalPose);
    return root;
}

ResourceRequest::ResourceRequest(std::string path, AssetFilter filter)
    : m_path(std::move(path)), m_filter(filter), m_frame(Time::Frame()) {}

// A request made in frame 10 is done from frame 11 on. Nothing loads in between; Result does the
// loading when it is called.
bool ResourceRequest::IsDone() const { return Time::Frame() > m_frame; }

std::shared_ptr<Asset> ResourceRequest::Result() const {
    return IsDone() ? Resources::Load(m_path, m_filter) : nullptr;
}

std::shared_ptr<Asset> Resources::Load(std::string_view path, AssetFilter filter) {
    const std::shared_ptr<Asset> asset = Find(path);
    return asset && filter(*asset) ? asset : nullptr;
}

std::vector<std::shared_ptr<Asset>> Resources::LoadAll(std::string_view path, AssetFilter filter) {
    std::string folder(path);
    // The slash keeps "UI" from matching "UIExtra/Icon". An empty path stays empty and matches
    // everything.
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';

    // Collected first, since Load adds to g_made during the loop below. The set also merges paths
    // that are in both maps and sorts them.
    std::set<std::string> paths;
    for (const auto& entry : Makers()) paths.insert(entry.first);
    for (const auto& entry : *g_made) paths.insert(entry.first);

    std::vector<std::shared_ptr<Asset>> assets;
    for (const std::string& candidate : paths) {
        if (candidate != path && !candidate.starts_with(folder)) continue;
        if (auto asset = Load(candidate, filter)) assets.push_back(std::move(asset));
    }
    return assets;
}

void Resources::Override(std::string path, std::shared_ptr<Asset> asset) {
    (*g_made)[std::move(path)] = std::move(asset);
}

Ref<Object> Instantiate(std::string_view path, Ref<Object> parent) {
    if (const auto found = Resources::Load<ObjectTemplate>(path)) return found->Instantiate(parent);
    Log::Error("There is no template \"{}\"", path);
    return {};
}

RegisterResource::RegisterResource(std::string_view path, std::function<std::shared_ptr<Asset>()> make) {
    if (!Makers().emplace(path, std::move(make)).second)
        throw std::logic_error(fmt::format("two resources at \"{}\"", path));
}

RegisterTemplate::RegisterTemplate(std::string_view path, std::function<Ref<Object>()> build)
    : RegisterResource(path, [build = std::move(build)] { return std::make_shared<ObjectTemplate>(build); }) {}

}  // namespace engine
