/*
 * Turns the list of saved balls into JSON text and back. Writing copies the five fields of each
 * item as they are; reading judges each entry by itself, so a bad entry costs only its own ball
 * and the rest keep their order. Both directions use the same key names, and a key changed on one
 * side alone would make stored fields unreadable.
 */
#include "game/gameflow/ItemRoot.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "game/balls/BallMatchableData.h"

namespace {
// Positions far outside the box are as unusable as non-finite ones.
constexpr double kFieldLimit = 1000.0;

// Read as a double first: a stored number beyond float range must not be converted.
bool ReadPosition(const engine::Json& entry, const char* key, float& out) {
    const double v = entry.GetNumber(key, NAN);
    // The test is negated so that NaN, the default for a missing key, is refused too, since it
    // fails the comparison; 1000 and -1000 still pass.
    if (!(std::fabs(v) <= kFieldLimit)) return false;
    out = static_cast<float>(v);
    return true;
}
}  // namespace

std::string ItemRoot::ToJson() const {
    engine::Json list = engine::Json::Array();
    for (const Items& item : itemPos) {
        engine::Json entry = engine::Json::Object();
        entry.Set("criteria", item.criteria);
        entry.Set("isHbBall", item.isHbBall);
        entry.Set("posx", item.posx);
        entry.Set("posy", item.posy);
        entry.Set("posz", item.posz);
        list.Push(std::move(entry));
    }
    engine::Json root = engine::Json::Object();
    root.Set("itemPos", std::move(list));
    return root.Dump();
}

ItemRoot ItemRoot::FromJson(std::string_view text) {
    ItemRoot root;
    if (text.empty()) return root;
    const auto doc = engine::Json::Parse(text);
    // Text that does not parse becomes a default Json here, so the one IsArray check below covers
    // it as well.
    const engine::Json list = doc ? doc->Get("itemPos") : engine::Json();
    if (!list.IsArray()) {
        engine::LogWarning("ItemRoot: the saved field is not a field record; nothing is restored");
        return root;
    }
    for (size_t n = 0; n < list.Size(); ++n) {
        const engine::Json entry = list.At(n);
        Items item;
        item.criteria = entry.GetInt("criteria");
        item.isHbBall = entry.GetBool("isHbBall");
        // The sign is tested before the cast: -1 as uint32_t would be 4294967295.
        if (item.criteria < 0 || !IsValidCriteria(static_cast<uint32_t>(item.criteria))) {
            engine::LogWarning("ItemRoot: saved ball " + std::to_string(n) + " has no valid number; skipped");
            continue;
        }
        if (!ReadPosition(entry, "posx", item.posx) || !ReadPosition(entry, "posy", item.posy) ||
            !ReadPosition(entry, "posz", item.posz)) {
            engine::LogWarning("ItemRoot: saved ball " + std::to_string(n) + " has no usable position; skipped");
            continue;
        }
        root.itemPos.push_back(item);
    }
    return root;
}
