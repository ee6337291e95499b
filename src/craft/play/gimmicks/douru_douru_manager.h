#pragma once

#include "craft/play/gimmicks/douru_douru_area.h"
#include "craft/play/gimmicks/douru_douru_element.h"

namespace engine {
class RigidBody;
}

namespace velmor::physics {

/// One rigid piece of a soft chain.
class DouruDouruGroup {
public:
    using Elements = std::vector<Ref<DouruDouruElement>>;

    /// Another group has taken its elements.
    bool isMerged = false;

    /// It begins with a ball that has touched an area.
    bool State() const { return !list.empty() && Head()->IsCollided(); }
    Ref<DouruDouruElement> Head() const { return list.front(); }
    Ref<DouruDouruElement> Tail() const { return list.back(); }
    const Elements& List() const { return list; }
    Ref<RigidBody> Body() const { return body; }

    void Add(Ref<DouruDouruElement> _element) { list.push_back(_element); }
    void Merge(const DouruDouruGroup& _other) { list.insert(list.end(), _other.list.begin(), _other.list.end()); }
    /// Moves its balls under an object that has a body.
    void CreateObject(Ref<Object> _object, const std::string& _tag);
    void Dispose();

private:
    Elements list;
    Ref<RigidBody> body;
};

/// Keeps one drawn line split into linked pieces: a body for each ball that has touched an area, and one for each
/// stretch between them. The pieces and links lie beside the line's root, which stays behind without its balls.
class DouruDouruManager final : public Component {
public:
    void Init(const DouruDouruConnectionParam& _param, Ref<Object> _drawRoot);
    /// Has the pieces made anew after this frame's updates.
    void OnUpdateConnection() { isUpdated = true; }

    void OnLateUpdate() override;

private:
    void Rebuild();
    std::vector<DouruDouruGroup> CreateGroup();
    Ref<Object> GetObject();
    Ref<DouruDouruConnectionLine> GetLine();
    void RemoveChain();

    DouruDouruGroup::Elements childList;
    std::vector<DouruDouruGroup> groupList;
    bool isUpdated = false;
    DouruDouruConnectionParam param;
    std::vector<Ref<Object>> objectPool;
    std::vector<Ref<DouruDouruConnectionLine>> linePool;
    Ref<Object> groupRoot, drawRoot;
};

}  // namespace velmor::physics
