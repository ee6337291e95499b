/*
 * Reads the JSON of a template once into a tree of Nodes, from which each new instance is built.
 * Reading looks up every component's type in one shared table and keeps the ComponentMaker that
 * its reader returns; building only runs those makers. A type must therefore be in the table
 * before a template that names it is decoded.
 */
#include "engine/io/bundle/bundled_template.h"

#include <map>

#include <fmt/format.h>

#include "engine/core/resources.h"
#include "engine/io/bundle/engine_components.h"

namespace engine {
namespace {

// Made on first use, so a RegisterComponent constant finds the table whichever source file is
// initialised first.
ComponentReaders& Readers() {
    static ComponentReaders readers = EngineComponentReaders();
    return readers;
}

struct Node {
    Node(const Fields& fields, AssetBundle& bundle)
        : name(fields.Get<std::string>("name")),
          tag(fields.Get("tag", std::string())),
          transform{fields.Get("position", Vec3(0)), {fields.Get("angle", 0.f)}, Vec3(fields.Get("scale", Vec2(1)), 1)},
          active(fields.Get("active", true)) {
        for (const Fields& child : fields.List("children")) children.push_back(Node(child, bundle));
        for (const Fields& component : fields.List("components")) {
            const auto type = component.Get<std::string>("type");
            const auto reader = Readers().find(type);
            if (reader == Readers().end()) throw std::runtime_error(fmt::format("unknown component \"{}\"", type));
            components.push_back(reader->second(component, bundle));
        }
    }

    Ref<Object> Build(Ref<Object> parent) const {
        const Ref<Object> object = Object::Create(name, parent);
        object->SetTag(tag);
        object->SetLocalTransform(transform);
        object->SetActive(active);
        // Components are added last, so that a maker can already find the children of its object.
        for (const Node& child : children) child.Build(object);
        for (const ComponentMaker& add : components) add(*object);
        return object;
    }

    std::string name, tag;
    Transform transform;
    bool active;
    std::vector<Node> children;
    std::vector<ComponentMaker> components;
};

}  // namespace

std::shared_ptr<Asset> DecodeTemplate(const std::string& payload, AssetBundle& bundle) {
    // The capture is evaluated here, so bad data throws from DecodeTemplate. The function owns the
    // tree and needs neither the payload nor the JSON later.
    return std::make_shared<ObjectTemplate>([root = Node(Fields::Parse(payload), bundle)] { return root.Build({}); });
}

RegisterComponent::RegisterComponent(std::string_view type, Reader read) {
    // An existing entry is left alone by emplace, so a name used twice, or one that the engine
    // already has, throws instead of replacing a reader.
    if (!Readers().emplace(type, read).second) throw std::logic_error(fmt::format("two components \"{}\"", type));
}

}  // namespace engine
