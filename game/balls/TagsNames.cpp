/*
 * Maps a tag to its name by reference to strings built once.
 */
#include "game/balls/TagsNames.h"

#include "engine/core/Log.h"

namespace Constants {

const std::string& TagsNames::GetTag(Tags tag) {
    static const std::string respawn = RESPAWN, ball = BALL, none;
    switch (tag) {
        case Tags::Respawn: return respawn;
        case Tags::Ball: return ball;
    }
    // Only a value outside the enum gets here.
    engine::LogWarning("TagsNames: no tag name for value ", static_cast<int>(tag));
    return none;
}

}  // namespace Constants
