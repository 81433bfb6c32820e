/*
 * Reads the players file into a mix of weighted player models, host rules and a start time,
 * narrows the mix to chosen models, and draws a model for each player. Parse checks strictly: an
 * unknown field, a number out of range or a repeated name ends it with a message that says where.
 * Keep, if used, must come before Draw, because the draw depends on which models are in the list
 * and in what order. ToJson writes the mix with every default filled in, under the field names
 * that Parse accepts.
 */
#include "forecast/PlayerMix.h"

#include <algorithm>
#include <random>
#include <set>

namespace forecast {
namespace {

using Json = nlohmann::ordered_json;

// Carries the caller's error string and the words that say which part of the file is being read.
// `where` changes as reading moves on, and ends in a space because Fail appends straight to it.
struct Reader {
    std::string& error;
    std::string where;

    bool Fail(const std::string& what) {
        error = where + what;
        return false;
    }
    // Refuses unknown fields so that a misspelt optional one is reported and does not quietly
    // leave its default in force.
    bool Only(const Json& object, std::initializer_list<const char*> keys) {
        if (!object.is_object()) return Fail("is not an object");
        for (const auto& item : object.items()) {
            const std::string key = item.key();
            if (std::find_if(keys.begin(), keys.end(), [&](const char* k) { return key == k; }) == keys.end())
                return Fail("has an unknown field \"" + key + "\"");
        }
        return true;
    }
    // A missing key is fine and leaves `out` at the default it came with. The range includes both
    // ends, and the negated test would turn away a NaN too.
    bool Number(const Json& object, const char* key, double low, double high, double& out) {
        if (!object.contains(key)) return true;
        const Json& v = object[key];
        if (!v.is_number() || !(v.get<double>() >= low && v.get<double>() <= high))
            return Fail(std::string("\"") + key + "\" needs a number from " + Text(low) + " to " + Text(high));
        out = v.get<double>();
        return true;
    }
    // std::to_string gives six decimals, which are trimmed for the message: "0.500000" becomes
    // "0.5", and "10000.000000" becomes "10000." and then "10000". The zeros before the point
    // survive, because trimming stops at the point.
    static std::string Text(double x) {
        std::string s = std::to_string(x);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }
};

// The index serves only the messages, counted from 1, until the name is known; after that they
// name the model.
bool ReadModel(const Json& j, PlayerModel& m, std::string& error, size_t index) {
    Reader r{error, "players file: model " + std::to_string(index + 1) + " "};
    if (!r.Only(j, {"name", "weight", "policy", "takeOffer", "takeBubble", "takeCompensation", "watchVideo",
                    "wheelPerMinute", "cashOutPerMinute"}))
        return false;
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
        return r.Fail("needs a \"name\"");
    m.name = j["name"];
    r.where = "players file: model \"" + m.name + "\" ";
    if (j.contains("policy")) {
        const std::optional<Bot::Policy> policy =
            j["policy"].is_string() ? Bot::ParsePolicy(j["policy"].get<std::string>()) : std::nullopt;
        if (!policy) return r.Fail("needs a \"policy\" of greedy or random");
        m.policy = *policy;
    }
    BotModel& a = m.answers;
    // The chain stops at the first bad number, so the error speaks of that one. Weights are free
    // up to a million, the four answers are chances from 0 to 1, and the two rates go up to 60 a
    // minute.
    return r.Number(j, "weight", 0, 1e6, m.weight) && r.Number(j, "takeOffer", 0, 1, a.takeOffer) &&
           r.Number(j, "takeBubble", 0, 1, a.takeBubble) && r.Number(j, "takeCompensation", 0, 1, a.takeCompensation) &&
           r.Number(j, "watchVideo", 0, 1, a.watchVideo) && r.Number(j, "wheelPerMinute", 0, 60, a.wheelPerMinute) &&
           r.Number(j, "cashOutPerMinute", 0, 60, a.cashOutPerMinute);
}

// `h` arrives holding the defaults, and a field that the file leaves out keeps its value.
bool ReadHost(const Json& j, HostRules& h, std::string& error) {
    Reader r{error, "players file: \"host\" "};
    if (!r.Only(j, {"videoSeconds", "videoFillRate", "dailyRedEnvelopeCap", "credit"})) return false;
    // Number writes doubles, so the rules of other types pass through locals and are converted
    // after the checks. The casts cut off fractions: a cap of 12.9 becomes 12.
    double seconds = h.videoSeconds, cap = h.dailyRedEnvelopeCap;
    if (!r.Number(j, "videoSeconds", 0, 600, seconds) || !r.Number(j, "videoFillRate", 0, 1, h.videoFillRate) ||
        !r.Number(j, "dailyRedEnvelopeCap", 0, 1000000, cap))
        return false;
    h.videoSeconds = static_cast<float>(seconds);
    h.dailyRedEnvelopeCap = static_cast<int>(cap);
    if (!j.contains("credit")) return true;
    const Json& c = j["credit"];
    r.where = "players file: \"host\" \"credit\" ";
    if (!r.Only(c, {"part", "highestFen", "bigPart", "bigHighestFen"})) return false;
    // The lower bound of 1 is checked before the cast, so none of the four can be cut down to 0.
    double part = static_cast<double>(h.credit.part), high = static_cast<double>(h.credit.highestFen);
    double bigPart = static_cast<double>(h.credit.bigPart), bigHigh = static_cast<double>(h.credit.bigHighestFen);
    if (!r.Number(c, "part", 1, 10000, part) || !r.Number(c, "highestFen", 1, 10000, high) ||
        !r.Number(c, "bigPart", 1, 10000, bigPart) || !r.Number(c, "bigHighestFen", 1, 10000, bigHigh))
        return false;
    h.credit = {static_cast<int64_t>(part), static_cast<int64_t>(high), static_cast<int64_t>(bigPart),
                static_cast<int64_t>(bigHigh)};
    return true;
}

}  // namespace

bool PlayerMix::Parse(const std::string& text, const HostRules& hostDefaults, PlayerMix& out, std::string& error) {
    const Json doc = Json::parse(text, nullptr, false);
    Reader r{error, "players file "};
    if (doc.is_discarded()) return r.Fail("is not JSON");
    if (!r.Only(doc, {"models", "host", "start"})) return false;
    PlayerMix mix;
    mix.host = hostDefaults;
    if (!doc.contains("models") || !doc["models"].is_array() || doc["models"].empty())
        return r.Fail("needs \"models\", a list of player models");
    std::set<std::string> names;
    double total = 0;
    for (size_t i = 0; i < doc["models"].size(); ++i) {
        PlayerModel model;
        if (!ReadModel(doc["models"][i], model, error, i)) return false;
        // Names must be unique because Keep looks models up by name and the forecast counts
        // players by model name.
        if (!names.insert(model.name).second) return r.Fail("names the model \"" + model.name + "\" twice");
        total += model.weight;
        mix.models.push_back(model);
    }
    // A single model may have weight 0 and is then not drawn, but the weights need a positive sum
    // for the shares and for Draw to have a meaning.
    if (!(total > 0)) return r.Fail("gives no model a weight above 0");
    if (doc.contains("host") && !ReadHost(doc["host"], mix.host, error)) return false;
    if (doc.contains("start")) {
        if (!doc["start"].is_string()) return r.Fail("needs \"start\" as a time like 2024-03-05T09:00:00");
        mix.start = doc["start"];
    }
    // `out` is replaced only here, so a file that fails leaves the caller's mix as it was.
    out = std::move(mix);
    return true;
}

// No names means keep all. Otherwise the kept models stand in the order of `names`, not of the
// file, and a name given twice counts once. The order matters: Draw walks the list, so the same
// models in another order can give a player a different one. On failure `models` is unchanged.
bool PlayerMix::Keep(const std::vector<std::string>& names, std::string& error) {
    if (names.empty()) return true;
    std::vector<PlayerModel> kept;
    for (const std::string& name : names) {
        const auto it = std::find_if(models.begin(), models.end(), [&](const PlayerModel& m) { return m.name == name; });
        if (it == models.end()) {
            std::string known;
            for (const PlayerModel& m : models) known += (known.empty() ? "" : ", ") + m.name;
            error = "--model: no player model named \"" + name + "\" (the players file has " + known + ")";
            return false;
        }
        if (std::none_of(kept.begin(), kept.end(), [&](const PlayerModel& m) { return m.name == name; }))
            kept.push_back(*it);
    }
    double total = 0;
    for (const PlayerModel& m : kept) total += m.weight;
    if (!(total > 0)) {
        error = "--model: the models kept all have weight 0";
        return false;
    }
    models = std::move(kept);
    return true;
}

// The same seed and the same list give the same model, with chances in proportion to the weights:
// 3 and 1 give three players in four the first model on average. The list must not be empty, and
// the returned reference lasts only as long as `models` is left alone. The standard does not fix
// the algorithm of discrete_distribution, so another standard library may draw differently.
const PlayerModel& PlayerMix::Draw(uint64_t playerSeed) const {
    std::vector<double> weights;
    for (const PlayerModel& m : models) weights.push_back(m.weight);
    // The xor sets this stream apart from a generator of the same kind started with the plain
    // player seed.
    std::mt19937_64 draw(playerSeed ^ 0xa0761d6478bd642full);
    return models[std::discrete_distribution<size_t>(weights.begin(), weights.end())(draw)];
}

Json PlayerMix::ToJson() const {
    Json j;
    for (const PlayerModel& m : models) {
        const BotModel& a = m.answers;
        j["models"].push_back({{"name", m.name},
                               {"weight", m.weight},
                               {"policy", m.policy == Bot::Policy::Greedy ? "greedy" : "random"},
                               {"takeOffer", a.takeOffer},
                               {"takeBubble", a.takeBubble},
                               {"takeCompensation", a.takeCompensation},
                               {"watchVideo", a.watchVideo},
                               {"wheelPerMinute", a.wheelPerMinute},
                               {"cashOutPerMinute", a.cashOutPerMinute}});
    }
    j["host"] = {{"videoSeconds", host.videoSeconds},
                 {"videoFillRate", host.videoFillRate},
                 {"dailyRedEnvelopeCap", host.dailyRedEnvelopeCap},
                 {"credit",
                  {{"part", host.credit.part},
                   {"highestFen", host.credit.highestFen},
                   {"bigPart", host.credit.bigPart},
                   {"bigHighestFen", host.credit.bigHighestFen}}}};
    j["start"] = start;
    return j;
}

// Depends only on the run's seed and the player's number, so a player has the same seed in any
// shard. The + 1 matters for run seed 0 and player 0: without it z would be 0, and the mixing
// steps turn 0 into 0. The unsigned sums wrap around, and every step can be undone, so within one
// run two players cannot share a seed.
uint64_t PlayerSeed(uint64_t runSeed, int player) {
    // splitmix64 of the pair: neighbouring players get unrelated seeds.
    uint64_t z = runSeed + 0x9e3779b97f4a7c15ull * (static_cast<uint64_t>(player) + 1);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

}  // namespace forecast
