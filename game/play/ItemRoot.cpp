#include "game/play/ItemRoot.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "game/play/BallMatchableData.h"

namespace {
// Positions far outside the box are as unusable as non-finite ones.
constexpr double kFieldLimit = 1000.0;
// ToJson writes an item in at most this many characters (the largest number, a full-length float
// for each position), and the record around the list in a few more.
constexpr size_t kLongestItemText = 128;
constexpr size_t kRecordText = 16;

// Read as a double first: a stored number beyond float range must not be converted.
bool ReadPosition(const engine::Json& entry, const char* key, float& out) {
    const double v = entry.GetNumber(key, NAN);
    if (!(std::fabs(v) <= kFieldLimit)) return false;
    out = static_cast<float>(v);
    return true;
}
}  // namespace

// Written straight to text, as a JSON value of these fields would be written: the field is saved
// at every drop and merge.
std::string ItemRoot::ToJson() const {
    std::string text = R"({"itemPos":[)";
    text.reserve(kRecordText + itemPos.size() * kLongestItemText);
    for (size_t n = 0; n < itemPos.size(); ++n) {
        const Items& item = itemPos[n];
        text += n ? R"(,{"criteria":)" : R"({"criteria":)";
        text += std::to_string(item.criteria);
        text += item.isHbBall ? R"(,"isHbBall":true,"posx":)" : R"(,"isHbBall":false,"posx":)";
        engine::Json::AppendNumber(text, item.posx);
        text += R"(,"posy":)";
        engine::Json::AppendNumber(text, item.posy);
        text += R"(,"posz":)";
        engine::Json::AppendNumber(text, item.posz);
        text += '}';
    }
    text += "]}";
    return text;
}

ItemRoot ItemRoot::FromJson(std::string_view text) {
    ItemRoot root;
    if (text.empty()) return root;
    const auto doc = engine::Json::Parse(text);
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

ItemRoot ItemRoot::FitIn(const FieldBox& box) const {
    ItemRoot kept;
    const size_t capacity = box.Capacity();
    // Balls in play touch, and sink into each other by no more than the physics' slop, but for
    // the two of a merge in flight when the field was saved (one flies onto the other): a ball may
    // have one partner closer than nine tenths of the smallest ball's diameter, never more.
    const float closest = 1.8f * box.smallestRadius;
    std::vector<bool> paired;  // per kept ball: its one close partner is kept too
    size_t outside = 0, stacked = 0, beyond = 0;
    for (const Items& item : itemPos) {
        if (!box.Contains(item.posx, item.posy)) {
            ++outside;
            continue;
        }
        if (kept.itemPos.size() >= capacity) {
            ++beyond;
            continue;
        }
        size_t sunkInto = 0, partner = 0;
        for (size_t n = 0; n < kept.itemPos.size(); ++n) {
            const float dx = item.posx - kept.itemPos[n].posx, dy = item.posy - kept.itemPos[n].posy;
            if (dx * dx + dy * dy < closest * closest) ++sunkInto, partner = n;
        }
        if (sunkInto > 1 || (sunkInto == 1 && paired[partner])) {
            ++stacked;
            continue;
        }
        if (sunkInto == 1) paired[partner] = true;
        paired.push_back(sunkInto == 1);
        kept.itemPos.push_back(item);
    }
    if (outside) engine::LogWarning("ItemRoot: ", outside, " saved balls lie outside the box; left out");
    if (stacked) engine::LogWarning("ItemRoot: ", stacked, " saved balls lie on top of others; left out");
    if (beyond)
        engine::LogWarning("ItemRoot: ", beyond, " saved balls more than the box can hold (", capacity, "); left out");
    return kept;
}

ItemRoot ItemRoot::Restore(std::string_view text, const FieldBox& box) {
    const size_t longest = box.Capacity() * kLongestItemText + kRecordText;
    if (text.size() > longest) {
        engine::LogWarning("ItemRoot: the saved field is ", text.size(), " characters, more than a full box of ",
                           box.Capacity(), " balls is written in; nothing is restored");
        return {};
    }
    return FromJson(text).FitIn(box);
}
