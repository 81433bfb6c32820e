/*
 * Packs a job into JSON text and unpacks it again. The model's answers and the host's rules travel
 * as bare arrays whose meaning lies in the position alone, so Text and Parse must be changed
 * together: a swapped pair of numbers would still parse.
 */
#include "forecast/PlayerJob.h"

namespace forecast {

using Json = nlohmann::ordered_json;

std::string PlayerJob::Text() const {
    const BotModel& a = model.answers;
    const Json j = {{"document", document},
                    {"player", player},
                    {"seed", seed},
                    {"documentText", documentText},
                    {"model",
                     {{"name", model.name},
                      {"policy", model.policy == Bot::Policy::Greedy ? "greedy" : "random"},
                      {"answers",
                       {a.takeOffer, a.takeBubble, a.takeCompensation, a.watchVideo, a.wheelPerMinute,
                        a.cashOutPerMinute}}}},
                    {"host",
                     {host.videoSeconds, host.videoFillRate, host.dailyRedEnvelopeCap, host.credit.part,
                      host.credit.highestFen, host.credit.bigPart, host.credit.bigHighestFen}},
                    {"start", start},
                    {"minutes", minutes},
                    {"folder", folder}};
    return j.dump();
}

// Fills a local job and moves it out at the end, so `out` keeps its old value when a field is
// missing or has the wrong type.
bool PlayerJob::Parse(const std::string& text, PlayerJob& out) {
    const Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) return false;
    try {
        PlayerJob job;
        job.document = j.at("document");
        job.player = j.at("player");
        job.seed = j.at("seed");
        job.documentText = j.at("documentText");
        const Json& m = j.at("model");
        job.model.name = m.at("name");
        // Any name other than "greedy" is read as random.
        job.model.policy = m.at("policy") == "greedy" ? Bot::Policy::Greedy : Bot::Policy::Random;
        const Json& a = m.at("answers");
        job.model.answers = {a.at(0), a.at(1), a.at(2), a.at(3), a.at(4), a.at(5)};
        const Json& h = j.at("host");
        // Positions 0 to 2 are the host's own rules and 3 to 6 its credit rule, so at(3) is
        // credit.part and at(6) credit.bigHighestFen.
        job.host = {h.at(0), h.at(1), h.at(2), {h.at(3), h.at(4), h.at(5), h.at(6)}};
        job.start = j.at("start");
        job.minutes = j.at("minutes");
        job.folder = j.at("folder");
        out = std::move(job);
        return true;
    } catch (const Json::exception&) {
        return false;
    }
}

}  // namespace forecast
