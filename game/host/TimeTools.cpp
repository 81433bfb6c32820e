/*
 * Decides whether a new day has begun by comparing a date with what Prefs holds, and fetches the
 * current date over HTTP with the device clock as fallback. The day checks also write to Prefs, so
 * asking twice can give two different answers.
 */
#include "game/host/TimeTools.h"

#include <memory>

#include "engine/platform/Http.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/Prefs.h"
#include "game/foundation/AppSettings.h"
#include "game/host/ServerTime.h"

bool TimeTools::GetTimeState(int hour) {
    const engine::DateTime now = engine::LocalClock::Now();
    const int d = now.day;
    day = d;
    // The old day is read before today's overwrites it. No day of the month is 0, so 0 stands for
    // no earlier check.
    const int stored = engine::Prefs::GetInt("ToolsTime");
    engine::Prefs::SetInt("ToolsTime", d);
    if (stored == 0) return true;
    if (hour == 0) return d != stored;
    if (d < stored) return false;
    return now.hour >= hour;
}

engine::Routine TimeTools::LoadServerTime(std::function<void(engine::DateTime)> done) {
    struct Answer {
        bool finished = false;
        engine::HttpResult result;
    };
    // Shared ownership keeps the answer alive for the callback even if the routine is gone before
    // the request ends.
    auto answer = std::make_shared<Answer>();
    const std::string url = AppSettings::Current().timeServiceUrl;
    if (url.empty()) {
        answer->finished = true;
        answer->result.isError = true;
    } else {
        engine::Http::Get(url, [answer](const engine::HttpResult& r) {
            answer->result = r;
            answer->finished = true;
        });
    }
    auto answered = [answer] { return answer->finished; };
    co_await engine::WaitUntil(answered);
    std::optional<engine::DateTime> today;
    if (!answer->result.isError) today = ServerTime::FromJson(answer->result.body).Date();
    done(today.value_or(engine::LocalClock::Now()));
}

int TimeTools::DateNumber(const engine::DateTime& date) { return date.year * 10000 + date.month * 100 + date.day; }

bool TimeTools::IsLaterDay(const engine::DateTime& date, const std::string& dateKey, int storedDay) {
    const int number = DateNumber(date);
    const int last = engine::Prefs::GetInt(dateKey);
    // With 20240331 stored, 20240401 is later although its day, 1, is below 31.
    const bool later = last != 0 ? number > last : date.day != storedDay;
    if (number > last) engine::Prefs::SetInt(dateKey, number);
    return later;
}
