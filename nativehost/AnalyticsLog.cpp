/*
 * Opens or creates an events table when constructed, appends a time-stamped row for each Record
 * call, echoing it to the info log, and reads the table back in Entries.
 */
#include "nativehost/AnalyticsLog.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/LocalClock.h"

namespace nativehost {

AnalyticsLog::AnalyticsLog(const std::string& directory) {
    const std::string path =
        directory.empty() ? std::string() : (std::filesystem::path(directory) / kFileName).string();
    std::string error;
    if (!_db.Open(path, HostDatabase::Sync::Normal, error) ||
        !_db.Exec("CREATE TABLE IF NOT EXISTS events(id INTEGER PRIMARY KEY, time TEXT NOT NULL, "
                  "event TEXT NOT NULL, arg TEXT NOT NULL) STRICT")) {
        // An error left empty means Open succeeded and the CREATE TABLE failed, so the text comes
        // from the database itself. It has to be read before Close.
        engine::LogWarning("DesktopHost analytics log ", path,
                           " is unavailable, events are not recorded: ", error.empty() ? _db.LastError() : error);
        _db.Close();
    }
}

void AnalyticsLog::Record(const std::string& event, const std::string& arg) {
    const engine::DateTime now = engine::LocalClock::Now();
    char time[32];
    std::snprintf(time, sizeof time, "%04d-%02d-%02d %02d:%02d:%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    // The id is left out, so SQLite assigns it as the table's INTEGER PRIMARY KEY; Entries sorts
    // by it rather than by the time, which can jump back with the local clock.
    HostDatabase::Statement insert(_db, "INSERT INTO events(time, event, arg) VALUES(?1, ?2, ?3)");
    insert.Bind(1, std::string(time)).Bind(2, event).Bind(3, arg).Next();
    engine::LogInfo("DesktopHost analytics: ", event, arg.empty() ? "" : " ", arg);
}

std::vector<AnalyticsEntry> AnalyticsLog::Entries() {
    std::vector<AnalyticsEntry> out;
    HostDatabase::Statement rows(_db, "SELECT id, time, event, arg FROM events ORDER BY id");
    while (rows.Next()) out.push_back({rows.Int(0), rows.Text(1), rows.Text(2), rows.Text(3)});
    return out;
}

}  // namespace nativehost
