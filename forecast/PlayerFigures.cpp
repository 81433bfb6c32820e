/*
 * Writes one player's record as a JSON object and reads it back under the same key names. Reading
 * demands every key that ToJson writes, so a field added to one side belongs in the other as well,
 * and records written before the change will no longer read.
 */
#include "forecast/PlayerFigures.h"

namespace forecast {

using Json = nlohmann::ordered_json;

Json PlayerFigures::ToJson() const {
    Json j = {{"document", document},
              {"player", player},
              {"model", model},
              {"rewardedVideos", rewardedVideos},
              {"nativeAds", nativeAds},
              {"cardAds", cardAds},
              {"redEnvelopes", redEnvelopes},
              {"fenCredited", fenCredited},
              {"cashOutAttempts", cashOutAttempts},
              {"cashOutRequests", cashOutRequests},
              {"merges", merges},
              {"levels", levels},
              {"defeats", defeats},
              {"redEnvelopeBalls", redEnvelopeBalls}};
    // The key is written as null when there was no attempt, because FromJson treats a missing key
    // as a bad record.
    j["firstCashOutAttemptMinutes"] = firstCashOutAttemptMinutes ? Json(*firstCashOutAttemptMinutes) : Json(nullptr);
    j["fenByMinute"] = fenByMinute;
    return j;
}

// A missing key, a wrong type or a `j` that is no object throws a Json::exception, which becomes
// false here. The record is built in a local and moved out last, so `out` is untouched on failure.
bool PlayerFigures::FromJson(const Json& j, PlayerFigures& out) {
    try {
        PlayerFigures f;
        f.document = j.at("document");
        f.player = j.at("player");
        f.model = j.at("model");
        f.rewardedVideos = j.at("rewardedVideos");
        f.nativeAds = j.at("nativeAds");
        f.cardAds = j.at("cardAds");
        f.redEnvelopes = j.at("redEnvelopes");
        f.fenCredited = j.at("fenCredited");
        f.cashOutAttempts = j.at("cashOutAttempts");
        f.cashOutRequests = j.at("cashOutRequests");
        f.merges = j.at("merges");
        f.levels = j.at("levels");
        f.defeats = j.at("defeats");
        f.redEnvelopeBalls = j.at("redEnvelopeBalls");
        if (!j.at("firstCashOutAttemptMinutes").is_null()) f.firstCashOutAttemptMinutes = j.at("firstCashOutAttemptMinutes");
        f.fenByMinute = j.at("fenByMinute").get<std::vector<int64_t>>();
        out = std::move(f);
        return true;
    } catch (const Json::exception&) {
        return false;
    }
}

}  // namespace forecast
