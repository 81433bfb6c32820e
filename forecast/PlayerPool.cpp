/*
 * Spreads the jobs over child processes and gathers their figures, with files and the exit code as
 * the channel between the two sides. RunPlayers writes job.json into a job's folder and starts a
 * child, whose side is PlayJobFile: it reads that file, plays, and writes the result to
 * job.ResultPath(). The parent then takes whichever child ends first, reads its result and deletes
 * the folder. After a failed start or session no new child is started, but those still running are
 * collected.
 */
#include "forecast/PlayerPool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>

#include "forecast/PlayerGame.h"
#include "forecast/TextFiles.h"

extern char** environ;

namespace forecast {
namespace {

std::string LastLines(const std::string& text, size_t lines) {
    size_t at = text.size();
    for (size_t n = 0; n <= lines && at > 0; ++n) at = text.rfind('\n', at - 1);
    return at == std::string::npos ? text : text.substr(at + 1);
}

// Starts one child with its output in the job's log; its process id, or -1.
pid_t Spawn(const std::string& program, const PlayerJob& job) {
    const std::string jobFile = job.folder + "/job.json", log = job.folder + "/log.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries these out in order: descriptor 2 copies 1 only once the log is open, so
    // both streams share one file offset and don't overwrite each other.
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    std::string arg0 = program, flag = "--player-job", file = jobFile;
    char* argv[] = {arg0.data(), flag.data(), file.data(), nullptr};
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

}  // namespace

bool RunPlayers(const std::string& program, std::vector<PlayerJob> jobs, int parallel, const Progress& progress,
                std::vector<PlayerRun>& out, std::string& error) {
    // Sized once up front, so a result lands at its job's index whatever order the children finish
    // in.
    out.assign(jobs.size(), {});
    std::map<pid_t, size_t> running;
    size_t next = 0, done = 0;
    while (next < jobs.size() || !running.empty()) {
        while (error.empty() && next < jobs.size() && static_cast<int>(running.size()) < parallel) {
            PlayerJob& job = jobs[next];
            WriteWhole(job.folder + "/job.json", job.Text());
            const pid_t pid = Spawn(program, job);
            if (pid < 0) {
                error = "could not start a player process (" + program + ")";
                break;
            }
            running[pid] = next++;
        }
        // Reached when a start failed and no child is left; wait4 would then fail too and replace
        // the error with its own.
        if (running.empty()) break;
        int status = 0;
        rusage usage{};
        const pid_t pid = wait4(-1, &status, 0, &usage);
        if (pid < 0) {
            if (errno == EINTR) continue;
            error = "lost track of the player processes";
            break;
        }
        const auto it = running.find(pid);
        if (it == running.end()) continue;
        const PlayerJob& job = jobs[it->second];
        PlayerRun& run = out[it->second];
        running.erase(it);
        // Linux gives ru_maxrss in kilobytes, so 204800 becomes 200.
        run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024;
        run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        const nlohmann::ordered_json result = nlohmann::ordered_json::parse(ReadWhole(job.ResultPath()), nullptr, false);
        // The exit code means something only after a normal exit, so WIFEXITED comes first. Text
        // that doesn't parse gives a discarded value here, not an exception.
        const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && !result.is_discarded() &&
                        PlayerFigures::FromJson(result, run.figures);
        // Only the first failure is kept. Its log has to be read before the folder is removed
        // below.
        if (!ok && error.empty())
            error = "player " + std::to_string(job.player) + " (document " + std::to_string(job.document + 1) +
                    ") failed; the end of its log:\n" + LastLines(ReadWhole(job.folder + "/log.txt"), 12);
        std::filesystem::remove_all(job.folder);
        if (progress) progress(++done, jobs.size());
    }
    return error.empty();
}

// Returns 2 for a job that can't be parsed, 1 when the game or the writing fails, and 0 once the
// result is written.
int PlayJobFile(const std::string& file) {
    PlayerJob job;
    if (!PlayerJob::Parse(ReadWhole(file), job)) {
        std::fprintf(stderr, "pellix-forecast: %s is no player job\n", file.c_str());
        return 2;
    }
    std::string error;
    const std::optional<PlayerFigures> figures = PlayPlayer(job, error);
    if (!figures) {
        std::fprintf(stderr, "pellix-forecast: %s\n", error.c_str());
        return 1;
    }
    return WriteWhole(job.ResultPath(), figures->ToJson().dump()) ? 0 : 1;
}

}  // namespace forecast
