/*
 * Splits a drawn line into rigid pieces and links them again. Touched balls set a flag during the
 * frame's updates, and OnLateUpdate answers with a single Rebuild, however many there were.
 * Rebuild frees the old lines and pieces, groups the balls in chain order, then lets each ball
 * link its piece to the next. Pieces and lines come from pools in which an inactive object is a
 * free one. Once no ball is left on the field, the whole chain is removed.
 */
#include "craft/play/gimmicks/douru_douru_manager.h"

#include <algorithm>
#include <ranges>

#include "craft/parts/physics_parts.h"
#include "craft/play/stroke_renderer.h"
#include "engine/physics/physics.h"

namespace velmor::physics {
namespace {

using craft::CraftRigidbodyUtil;
using craft::StrokeRenderer;

/// Two balls touch when they are closer than this; they fuse only if the chain has this many steps between them.
constexpr float kTouchDistance = 0.3f;
constexpr int kLeastStepsToFuse = 11;

float Distance(const Component& a, const Component& b) {
    return glm::distance(a.object()->Position(), b.object()->Position());
}

// The distance along the chain keeps close neighbours from counting as a touch: balls 3 and 14 can
// fuse, 3 and 13 cannot.
bool Touch(const DouruDouruGroup& first, const DouruDouruGroup& second) {
    for (const auto& a : first.List())
        for (const auto& b : second.List())
            if (std::abs(a->index - b->index) >= kLeastStepsToFuse && Distance(*a, *b) < kTouchDistance) return true;
    return false;
}

// Joins pieces that touch into the one whose turn it is. The emptied ones are only marked during
// the loops and erased at the end, since erasing earlier would upset the references and iterators
// in use.
void MergeTouching(std::vector<DouruDouruGroup>& groups) {
    for (DouruDouruGroup& group : groups) {
        if (group.isMerged) continue;
        for (DouruDouruGroup& other : groups | std::views::reverse) {
            if (&other == &group || other.isMerged || !Touch(group, other)) continue;
            group.Merge(other);
            other.isMerged = true;
        }
    }
    std::erase_if(groups, [](const DouruDouruGroup& group) { return group.isMerged; });
}

/// Gives a piece its share of the line's glow.
void AddStroke(const DouruDouruGroup& group, const StrokeRenderer& whole) {
    const auto stroke = group.Body()->object()->Add<StrokeRenderer>(whole.Halo(), whole.Width());
    Ref<DouruDouruElement> previous;
    for (const auto& element : group.List()) {
        // The reach shrinks with the ball: at scale 0.5 it is 0.15.
        const float reach = kTouchDistance * element->object()->WorldScale().x;
        const bool isJoined = previous && Distance(*previous, *element) < reach;
        // A ball too far from the one before it is paired with itself. After a merge, neighbours
        // in the list can lie far apart, and no glow should span that gap.
        stroke->AddBall(*element->object(), *(isJoined ? previous : element)->object());
        previous = element;
    }
}

}  // namespace

void DouruDouruGroup::CreateObject(Ref<Object> _object, const std::string& _tag) {
    body = _object->Get<RigidBody>();
    if (list.empty()) return;
    // Each ball weighs 1, so a piece of seven balls has mass 7.
    body->SetMass(static_cast<float>(list.size()));
    for (const auto& element : list) element->object()->SetParent(_object);
    _object->SetTag(_tag);
}

void DouruDouruGroup::Dispose() {
    list.clear();
    // This frees the object for GetObject. The balls remain its children until CreateObject moves
    // them, later in the same Rebuild.
    if (body) body->object()->SetActive(false);
}

void DouruDouruManager::Init(const DouruDouruConnectionParam& _param, Ref<Object> _drawRoot) {
    Log::Warning("useMerge: {}", _param.useMerge);
    param = _param;
    drawRoot = _drawRoot;
    groupRoot = drawRoot->Parent();

    // Not simply its children: a scale area may have put a pivot in between.
    const auto balls = drawRoot->GetAllInChildren<Collider>();
    for (const Ref<Collider>& ball : balls) {
        const auto element = ball->object()->Add<DouruDouruElement>();
        element->Init(this);
        // The size before the ball is added, so the balls count 0, 1, 2 and so on in the order
        // they were found. Touch measures steps along the chain by this.
        element->index = static_cast<int>(childList.size());
        element->drawRoot = drawRoot;
        ball->object()->SetName(fmt::format("GROUP_{}", element->index));
        childList.push_back(element);
    }
}

void DouruDouruManager::OnLateUpdate() {
    const auto isOnField = [](const Ref<DouruDouruElement>& element) {
        return element && craft::PhysicsParts::kField.Contains(element->object()->Position());
    };
    // A ball that has been destroyed counts as off the field.
    if (!drawRoot || std::ranges::none_of(childList, isOnField)) return RemoveChain();
    if (std::exchange(isUpdated, false)) Rebuild();
}

void DouruDouruManager::Rebuild() {
    for (const auto& line : linePool) {
        line->Stop();
        line->object()->SetActive(false);
    }
    // Every ball must note its speed before any piece is switched off or any ball is moved to
    // another body.
    for (const auto& element : childList) element->Dispose();
    for (DouruDouruGroup& group : groupList) group.Dispose();

    groupList = CreateGroup();
    // A ball that needs no link leaves its line inactive, and the next call to GetLine returns the
    // same one.
    for (const auto& element : childList) element->Connect(*GetLine(), param);

    // The goals know the line by its root, which would be removed if it fell out of the field.
    CraftRigidbodyUtil::SetIsKinematic(*drawRoot->Get<RigidBody>(), true);
    if (const Ref<StrokeRenderer> whole = drawRoot->Get<StrokeRenderer>()) {
        whole->SetEnabled(false);
        for (const DouruDouruGroup& group : groupList) AddStroke(group, *whole);
    }
}

// Starts a new piece at each touched ball and again right after it. With balls 0 to 6 and 2 and 3
// touched, the pieces are {0, 1}, {2}, {3} and {4, 5, 6}.
std::vector<DouruDouruGroup> DouruDouruManager::CreateGroup() {
    std::vector<DouruDouruGroup> groups;
    for (const auto& element : childList) {
        if (groups.empty() || element->IsCollided() || groups.back().State()) {
            // Set before any merging, so the links follow the order of the drawn line.
            if (!groups.empty()) groups.back().Tail()->next = element;
            groups.emplace_back();
        }
        groups.back().Add(element);
    }
    if (param.useMerge) MergeTouching(groups);
    for (DouruDouruGroup& group : groups | std::views::reverse) group.CreateObject(GetObject(), param.duplicatedTag);
    return groups;
}

Ref<Object> DouruDouruManager::GetObject() {
    const auto unused = std::ranges::find_if(objectPool, [](const Ref<Object>& piece) { return !piece->ActiveSelf(); });
    if (unused == objectPool.end())
        return objectPool.emplace_back(Object::Create("Group", groupRoot)->Add<RigidBody>()->object());

    // It held other balls before: no change of their size may carry over.
    Object& piece = **unused;
    // This also removes the StrokeRenderer of the last rebuild, as AddStroke adds a new one.
    for (const Ref<Component>& component : piece.GetAll<Component>())
        if (!component.As<RigidBody>()) Destroy(component);
    piece.SetActive(true);
    return *unused;
}

Ref<DouruDouruConnectionLine> DouruDouruManager::GetLine() {
    const auto unused = std::ranges::find_if(linePool, [](const auto& line) { return !line->object()->ActiveSelf(); });
    if (unused != linePool.end()) return *unused;

    const auto line = Object::Create("Line", groupRoot)->Add<DouruDouruConnectionLine>();
    line->Init();
    // A line starts out free; Connect activates it if it is needed.
    line->object()->SetActive(false);
    return linePool.emplace_back(line);
}

void DouruDouruManager::RemoveChain() {
    for (const Ref<Object>& piece : objectPool) Destroy(piece);
    for (const auto& line : linePool)
        if (line) Destroy(line->object());
    // It falls after them, and is counted off like any line.
    if (drawRoot) drawRoot->Get<RigidBody>()->SetKinematic(false);
    // Keeps OnLateUpdate from removing the same chain again in the next frame.
    SetEnabled(false);
}

}  // namespace velmor::physics
