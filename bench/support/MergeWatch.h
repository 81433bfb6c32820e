#pragma once
// MergeWatch: looks at the balls of the game scene after every frame and measures what each merge
// does to the balls around it. A merge is watched from the frame its pair is frozen until
// SETTLE_SECONDS after the pair's move has ended (the fly-in, the squash and the growth to the new
// kind's size). During that time:
// - every ball that was resting when the merge began: its centre's distance to the nearest wall
//   or to the floor, over its own radius (below 0.9 it has been pushed into the box);
// - every resting ball that touched the pair when the merge began: how far it moved, over its own
//   radius, in all and away from the merged ball's centre.
// The wall figure counts every resting ball in the box, also one a drop landing elsewhere presses
// or one already pressed when the merge began; the pressed figure counts only the balls that lay
// within one of their own diameters of the pair and were clear of the walls at the start.
// Merges that reach the target kind (the ball flies off) and red-envelope pairs (both vanish) are
// left out of the neighbour figures: their neighbours fall into the space they leave.
#include <cstdint>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

class Ball;

class MergeWatch {
public:
    static constexpr double SETTLE_SECONDS = 0.4;
    static constexpr float WALL_CLEARANCE = 0.9f;  // of a ball's radius
    static constexpr float NEIGHBOUR_MOVE = 0.5f;  // of a ball's radius

    struct Figures {
        int merges = 0;
        int measured = 0;  // merges with neighbour figures
        float worstClearance = std::numeric_limits<float>::infinity();
        float worstMove = 0;  // in all
        float worstPush = 0;  // away from the merged ball
        int intoBox = 0;      // merges with a ball closer to a wall than WALL_CLEARANCE
        float worstPressed = std::numeric_limits<float>::infinity();  // near the pair, clear at the start
        int pressed = 0;      // merges that pressed a ball near the pair below WALL_CLEARANCE
        int movedFar = 0;     // merges that pushed a neighbour further than NEIGHBOUR_MOVE
    };

    // After every frame of the game scene.
    void Observe(double time);
    // Ends the merges under way (the scene is going away).
    void Flush();
    const Figures& figures() const { return _figures; }

private:
    struct Seen {
        engine::Vec2 start;
        float radius;
        bool near = false;  // within a diameter of the pair and clear of the walls at the start
    };
    struct Watch {
        const Ball* holder;
        const Ball* partner;
        std::map<const Ball*, Seen> resting;
        std::map<const Ball*, Seen> neighbours;
        engine::Vec2 centre;
        bool ended = false, measured = true;
        double endTime = 0;
        std::vector<std::pair<const Ball*, engine::Vec2>> moves;  // each frame's, from the start
        float clearance = std::numeric_limits<float>::infinity(), pressed = clearance, move = 0, push = 0;
    };

    void Begin(const Ball* holder, const std::vector<const Ball*>& balls);
    void Track(Watch& watch, const std::vector<const Ball*>& balls, double time);
    void Close(Watch& watch);

    // The distance from a point to the nearest wall or the floor.
    float WallDistance(engine::Vec2 p) const;

    engine::Vec2 _box{0, 0};  // inner half width, floor top
    std::vector<Watch> _watches;
    Figures _figures;
};
