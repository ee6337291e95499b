/*
 * Answers queries by building a shape in the world and asking the simulation which colliders it
 * overlaps, and passes the frame's time on to it.
 */
#include "engine/physics/physics.h"

#include "engine/physics/simulation.h"

namespace engine {
namespace {

/// The least size of a query's shape, which makes a point or a line of no breadth fit to simulate.
constexpr float kProbeSize = 0.005f;

std::vector<Ref<Collider>> CollidersOver(const std::optional<Shape>& shape, LayerMask layers) {
    return shape ? Simulation::Get().CollidersOver(*shape, layers) : std::vector<Ref<Collider>>();
}

}  // namespace

std::vector<Ref<Collider>> Physics::CollidersAt(Vec2 point, LayerMask layers) {
    // A radius of 0 becomes the probe size, which also finds colliders up to 0.005 away; Contains
    // then drops those that miss the point itself.
    std::vector<Ref<Collider>> found = CollidersInCircle(point, 0, layers);
    std::erase_if(found, [&](const Ref<Collider>& collider) { return !collider->Contains(point); });
    return found;
}

std::vector<Ref<Collider>> Physics::CollidersInCircle(Vec2 center, float radius, LayerMask layers) {
    return CollidersOver(Shape::Disc(center, std::max(radius, kProbeSize)), layers);
}

std::vector<Ref<Collider>> Physics::CollidersInBox(Vec2 center, Vec2 size, float angle, LayerMask layers) {
    if (!std::isfinite(angle)) return {};
    Affine pose = Turning(angle);
    pose.origin = center;
    // A size of (-2, 0) becomes 2 by 0.005.
    return CollidersOver(Shape::Box(Rect::Around({0, 0}, glm::max(glm::abs(size), kProbeSize)), pose), layers);
}

void Physics::RunSteps() { Simulation::Get().Advance(Time::Delta()); }

}  // namespace engine
