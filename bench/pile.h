#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"

class b2World;

/// The load of the physics figures, as plain data: small parts and drawn lines that fall into a heap between the
/// field's walls. Parts have mass 1, a line weighs 1 for each ball, and all have the default material.
struct Pile {
    static constexpr float kPartSize = 0.3f, kBallRadius = 0.125f;
    static constexpr int kBallsPerLine = 60, kSteps = 600;

    struct Part {
        engine::Vec2 position;
        /// Otherwise a square.
        bool isDisc;
    };

    /// Another seed shifts everything a little, which gives another heap.
    Pile(int partCount, int lineCount, unsigned seed);

    /// The floor and the two sides.
    std::vector<engine::Rect> walls;
    std::vector<Part> parts;
    /// The centres of each line's balls.
    std::vector<std::vector<engine::Vec2>> lines;
};

/// A pile in Box2D alone, solved as finely as the engine solves: what the engine and the game are held against.
class BarePile {
public:
    explicit BarePile(const Pile& pile);
    ~BarePile();
    void Step();

private:
    std::unique_ptr<b2World> m_world;
};
