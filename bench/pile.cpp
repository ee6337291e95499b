/*
 * Lays out the heap that the physics and play figures share, and simulates it in plain Box2D as
 * their yardstick. The Pile constructor only computes positions; BarePile turns them into static
 * walls, one body for each part and one for each line, and Step advances them by a sixtieth of a
 * second.
 */
#include "pile.h"

#include <random>

#include <box2d/box2d.h>

#include "engine/physics/physics.h"

using namespace engine;

namespace {

constexpr int kColumns = 25;
constexpr float kPartSpacing = 0.45f, kBallSpacing = 0.16f, kLineSpacing = 0.8f;

b2Body& AddBody(b2World& world, b2BodyType type, Vec2 position) {
    b2BodyDef definition;
    definition.type = type;
    definition.position = {position.x, position.y};
    return *world.CreateBody(&definition);
}

/// With mass 1.
void AddFixture(b2Body& body, const b2Shape& shape) {
    // The mass at density 1 is the area, so its inverse as density gives mass 1. A square of 0.3
    // has area 0.09 and gets density 11.1.
    b2MassData unit;
    shape.ComputeMass(&unit, 1);
    body.CreateFixture(&shape, 1 / unit.mass)->SetFriction(PhysicsMaterial().friction);
}

void AddBox(b2Body& body, Vec2 size) {
    b2PolygonShape box;
    // Box2D takes half the width and height.
    box.SetAsBox(size.x / 2, size.y / 2);
    AddFixture(body, box);
}

void AddDisc(b2Body& body, Vec2 center, float radius) {
    b2CircleShape disc;
    disc.m_p = {center.x, center.y};
    disc.m_radius = radius;
    AddFixture(body, disc);
}

}  // namespace

Pile::Pile(int partCount, int lineCount, unsigned seed)
    : walls{{{-9, -8}, {9, -4.9f}}, {{-9, -8}, {-6.2f, 40}}, {{6.2f, -8}, {9, 40}}} {
    // The same seed gives the same pile on every run.
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> shift(-0.05f, 0.05f);
    float top = 0;
    for (int i = 0; i < partCount; ++i) {
        // Columns run from -12 to 12, so parts start within 5.45 of the middle, clear of the walls
        // at 6.2.
        const glm::ivec2 cell(i % kColumns - kColumns / 2, i / kColumns);
        const Vec2 position = Vec2(shift(random), -4.4f) + kPartSpacing * Vec2(cell);
        parts.push_back({position, i % 2 == 1});
        top = position.y;
    }
    for (int i = 1; i <= lineCount; ++i) {
        // Lines start above the last row of parts, 0.8 apart. A line is 59 * 0.16 = 9.44 long and
        // shifts by up to 1 sideways, which still keeps it between the walls. Its balls overlap,
        // as 0.16 is less than their diameter.
        const Vec2 start(-4.7f + 20 * shift(random), top + kLineSpacing * i);
        std::vector<Vec2>& line = lines.emplace_back();
        for (int ball = 0; ball < kBallsPerLine; ++ball)
            line.push_back(start + Vec2(kBallSpacing * ball, 0.2f * std::sin(0.25f * ball + i)));
    }
}

BarePile::BarePile(const Pile& pile)
    : m_world(std::make_unique<b2World>(b2Vec2(Physics::kGravity.x, Physics::kGravity.y))) {
    for (const Rect& wall : pile.walls) AddBox(AddBody(*m_world, b2_staticBody, wall.Center()), wall.Size());
    for (const Pile::Part& part : pile.parts) {
        b2Body& body = AddBody(*m_world, b2_dynamicBody, part.position);
        if (part.isDisc)
            AddDisc(body, {0, 0}, Pile::kPartSize / 2);
        else
            AddBox(body, Vec2(Pile::kPartSize));
    }
    for (const std::vector<Vec2>& line : pile.lines) {
        // One body at the origin holds the whole line, so the discs move rigidly together and
        // weigh 60 in total.
        b2Body& body = AddBody(*m_world, b2_dynamicBody, {0, 0});
        for (const Vec2 ball : line) AddDisc(body, ball, Pile::kBallRadius);
    }
}

// Defined here because the header only declares b2World, and unique_ptr needs the full type to
// delete it.
BarePile::~BarePile() = default;

void BarePile::Step() { m_world->Step(1.f / 60, Physics::kVelocityIterations, Physics::kPositionIterations); }
