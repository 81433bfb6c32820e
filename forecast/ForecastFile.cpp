/*
 * Turns the player records of a run into the forecast JSON, and reads or merges such JSON again. A
 * merge sends each part through ReadForecast, checks its inputs and player numbers against the
 * run, pools the records and hands them to BuildForecast. The medians and curves of a merged file
 * are therefore worked out afresh from the records, and the summaries stored in the parts are not
 * used. BuildForecast sorts the records first, so the order in which parts or players arrive does
 * not show in the result.
 */
#include "forecast/ForecastFile.h"

#include <algorithm>
#include <map>
#include <set>

#include "forecast/Comparison.h"
#include "forecast/Figures.h"

namespace forecast {
namespace {

using Json = nlohmann::ordered_json;

Json DistributionJson(const Distribution& d) {
    return {{"median", d.median}, {"p10", d.p10}, {"p90", d.p90}, {"mean", d.mean}, {"players", d.players}};
}

// The share is relative, so weights need not add up to 1 or 100: weights 3 and 1 give "75%" and
// "25%". Each share is rounded on its own, so three equal weights read 33% each. The total must be
// above 0, which PlayerMix::Parse and Keep demand of a mix.
std::string Percent(double weight, double total) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f%%", 100 * weight / total);
    return text;
}

}  // namespace

// Built from the inputs alone, so the player count is the run's even when the records at hand are
// one shard's.
std::string HonestyLine(const Json& inputs) {
    std::string models;
    double total = 0;
    for (const Json& m : inputs["mix"]["models"]) total += m["weight"].get<double>();
    for (const Json& m : inputs["mix"]["models"])
        models += (models.empty() ? "" : ", ") + m["name"].get<std::string>() + " " +
                  Percent(m["weight"].get<double>(), total) + " (" + m["policy"].get<std::string>() + ")";
    return "These " + std::to_string(inputs["players"].get<int>()) +
           " players are simulated: the game's bot with the player models " + models +
           ", each on the simulated host. Real players differ; read the figures as a comparison of documents, "
           "not as a promise of what real players will do.";
}

Json BuildForecast(const Json& inputs, std::vector<PlayerFigures> players, const std::optional<Shard>& shard) {
    // Sorting comes before the pointers below are taken. It fixes the order of the written records
    // and puts both documents' groups in player order.
    std::sort(players.begin(), players.end(), [](const PlayerFigures& x, const PlayerFigures& y) {
        return std::pair(x.document, x.player) < std::pair(y.document, y.player);
    });
    const double hours = inputs["minutes"].get<double>() / 60;
    const auto seed = inputs["seed"].get<uint64_t>();
    Json out;
    out["about"] = HonestyLine(inputs);
    out["inputs"] = inputs;
    // A null shard marks a whole run; ReadForecast leaves its optional empty for it.
    out["shard"] = shard ? Json{{"index", shard->index}, {"of", shard->of}} : Json(nullptr);

    // The groups point into `players`, so that vector must not be sorted, resized or moved from
    // until the records are written at the end.
    std::vector<std::vector<const PlayerFigures*>> byDocument(inputs["documents"].size());
    for (const PlayerFigures& p : players)
        if (p.document >= 0 && static_cast<size_t>(p.document) < byDocument.size()) byDocument[p.document].push_back(&p);
    for (size_t d = 0; d < byDocument.size(); ++d) {
        const std::vector<const PlayerFigures*>& group = byDocument[d];
        Json doc;
        doc["label"] = inputs["documents"][d]["label"];
        doc["players"] = group.size();
        // An ordered map lists the models by name, whichever player came first.
        std::map<std::string, int> models;
        for (const PlayerFigures* p : group) ++models[p->model];
        doc["playersByModel"] = models;
        for (const Figure& f : AllFigures()) doc["figures"][f.key] = DistributionJson(Describe(Values(f, group, hours)));
        // An ordered_json object keeps its members in a vector, so adding a key to `doc` while
        // `curve` is in use could leave the reference dangling. Finish the curve before adding
        // further keys.
        Json& curve = doc["yuanCreditedByMinute"];
        curve = Json::array();
        // The first player's record sets the curve's length, and an empty group gets an empty
        // curve. A shorter record counts as 0 in the minutes it lacks. Fen become yuan by dividing
        // by 100, so 250 fen enter as 2.5.
        const size_t minutes = group.empty() ? 0 : group.front()->fenByMinute.size();
        for (size_t m = 0; m < minutes; ++m) {
            std::vector<double> yuan;
            for (const PlayerFigures* p : group)
                yuan.push_back(m < p->fenByMinute.size() ? static_cast<double>(p->fenByMinute[m]) / 100 : 0);
            Json point = DistributionJson(Describe(yuan));
            // Index 0 holds the amount at the end of the first minute, hence minute 1.
            point["minute"] = m + 1;
            curve.push_back(point);
        }
        out["documents"].push_back(doc);
    }
    out["comparison"] = Json::array();
    // A comparison needs exactly two documents with equally many players; otherwise the array
    // stays empty. As both groups are in player order, the same place in each is the same player
    // when both hold the same player numbers.
    if (byDocument.size() == 2 && byDocument[0].size() == byDocument[1].size())
        for (const Figure& f : AllFigures()) {
            const Change c = Compare(f, byDocument[0], byDocument[1], hours, seed);
            out["comparison"].push_back({{"figure", c.figure},
                                         {"medianA", c.medianA},
                                         {"medianB", c.medianB},
                                         {"change", c.change},
                                         {"unit", c.relative ? "% of A's median" : "difference"},
                                         {"interval95", {c.low, c.high}},
                                         {"sentence", c.sentence}});
        }
    // The last key added to `out`, so the reference stays valid while the records are appended.
    Json& records = out["players"];
    records = Json::array();
    for (const PlayerFigures& p : players) records.push_back(p.ToJson());
    return out;
}

// The outputs are filled along the way: `inputs` and some players may already be overwritten when
// a later record fails, so use them only after true. The error is a phrase without a subject,
// which MergeForecasts completes to "part 2 is not a forecast.json".
bool ReadForecast(const std::string& text, Json& inputs, std::optional<Shard>& shard, std::vector<PlayerFigures>& players,
                  std::string& error) {
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next
    // check catches.
    const Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("inputs") || !doc.contains("players") ||
        !doc["players"].is_array()) {
        error = "is not a forecast.json";
        return false;
    }
    inputs = doc["inputs"];
    shard.reset();
    if (doc.contains("shard") && doc["shard"].is_object())
        shard = Shard{doc["shard"].value("index", 1), doc["shard"].value("of", 1)};
    players.clear();
    for (const Json& record : doc["players"]) {
        PlayerFigures p;
        if (!PlayerFigures::FromJson(record, p)) {
            error = "holds a player record that cannot be read";
            return false;
        }
        players.push_back(std::move(p));
    }
    return true;
}

// Stops at the first part that does not fit, and sets `merged` only once every check has passed.
bool MergeForecasts(const std::vector<std::string>& texts, Json& merged, std::string& error) {
    Json inputs;
    std::vector<PlayerFigures> all;
    std::set<std::pair<int, int>> seen;
    for (size_t i = 0; i < texts.size(); ++i) {
        Json partInputs;
        std::optional<Shard> shard;
        std::vector<PlayerFigures> players;
        const std::string which = "part " + std::to_string(i + 1);
        if (!ReadForecast(texts[i], partInputs, shard, players, error)) return error = which + " " + error, false;
        // Part 1 sets the inputs that the other parts must equal, including the seed, the mix and
        // the document texts.
        if (i == 0) inputs = partInputs;
        else if (partInputs != inputs) return error = which + " was made from other inputs than part 1", false;
        const int count = inputs.value("players", 0);
        const int documents = static_cast<int>(inputs.value("documents", Json::array()).size());
        for (PlayerFigures& p : players) {
            if (p.player < 0 || p.player >= count || p.document < 0 || p.document >= documents)
                return error = which + " holds a player outside the run", false;
            // The key is the pair of document and player, since the same player number appears
            // once under each document.
            if (!seen.insert({p.document, p.player}).second)
                return error = which + " holds player " + std::to_string(p.player) + " again", false;
            all.push_back(std::move(p));
        }
    }
    // The loop has let in only distinct players within the run's range, so the bare count proves
    // that none is missing. With 2 documents and 100 players 200 sessions are expected; if one of
    // two equal shards is left out, the message says 100 of 200.
    const size_t expected = inputs.value("documents", Json::array()).size() * inputs.value("players", size_t{0});
    if (all.size() != expected) {
        error = "the parts hold " + std::to_string(all.size()) + " player sessions of the run's " +
                std::to_string(expected) + ": a shard is missing";
        return false;
    }
    merged = BuildForecast(inputs, std::move(all), std::nullopt);
    return true;
}

}  // namespace forecast
