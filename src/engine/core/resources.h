#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/object.h"

namespace engine {

/// A recipe for a tree of objects.
class ObjectTemplate final : public Asset {
public:
    /// `build` makes the tree and returns its root.
    explicit ObjectTemplate(std::function<Ref<Object>()> build) : m_build(std::move(build)) {}

    /// Builds the tree and puts it under `parent`, keeping its local pose; only then do its components come to life.
    Ref<Object> Instantiate(Ref<Object> parent = {}) const;

private:
    std::function<Ref<Object>()> m_build;
};

/// A built-in resource on its way; it is there from the next frame on.
class ResourceRequest {
public:
    ResourceRequest(std::string path, AssetFilter filter);
    bool IsDone() const;
    /// Null before that, and when there is no such resource.
    std::shared_ptr<Asset> Result() const;

private:
    std::string m_path;
    AssetFilter m_filter;
    uint64_t m_frame;
};

/// The resources built into the program, by path. Each is made on first use and kept for the run.
class Resources {
public:
    /// Null when there is none of that kind at the path.
    static std::shared_ptr<Asset> Load(std::string_view path, AssetFilter filter);
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Load(path, IsA<T>));
    }
    static ResourceRequest LoadAsync(std::string path, AssetFilter filter) { return {std::move(path), filter}; }
    /// The resource at the path and those in the folder of that name, sorted by path.
    static std::vector<std::shared_ptr<Asset>> LoadAll(std::string_view path, AssetFilter filter);

    /// Puts an asset at a path for the rest of this run, in place of any registered there; null hides that one.
    static void Override(std::string path, std::shared_ptr<Asset> asset);
};

/// Builds the built-in template at `path`; none, with a logged error, when there is no such template.
Ref<Object> Instantiate(std::string_view path, Ref<Object> parent = {});

/// A constant of this type registers a built-in resource.
struct RegisterResource {
    RegisterResource(std::string_view path, std::function<std::shared_ptr<Asset>()> make);
};

/// const RegisterTemplate kFader{"Prefab/FadeManager", BuildFader};
struct RegisterTemplate : RegisterResource {
    RegisterTemplate(std::string_view path, std::function<Ref<Object>()> build);
};

}  // namespace engine
