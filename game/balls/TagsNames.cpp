/*
 * Looks up tag names in a table built on first use; a value without an entry is logged as a
 * warning and yields an empty string.
 */
#include "game/balls/TagsNames.h"

#include "engine/core/Log.h"

namespace Constants {

const std::string& TagsNames::GetTag(Tags tag) {
    // Static, because the caller receives a reference that must outlive this call.
    static const std::string none;
    const auto it = _tags().find(tag);
    if (it != _tags().end()) return it->second;
    engine::LogWarning("TagsNames: no tag name for value ", static_cast<int>(tag));
    return none;
}

const std::map<TagsNames::Tags, std::string>& TagsNames::_tags() {
    static const std::map<Tags, std::string> tags{{Tags::Respawn, RESPAWN}, {Tags::Ball, BALL}};
    return tags;
}

}  // namespace Constants
