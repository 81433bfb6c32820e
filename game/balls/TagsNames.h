#pragma once
// The tag names that the collision handlers and the death zone compare objects against.
#include <cstdint>
#include <string>

namespace Constants {

class TagsNames {
public:
    enum class Tags : uint8_t { Respawn = 0, Ball = 1 };

    static constexpr const char* RESPAWN = "Respawn";
    static constexpr const char* BALL = "Ball";

    // Asked on every contact of two balls.
    static const std::string& GetTag(Tags tag);
};

}  // namespace Constants
