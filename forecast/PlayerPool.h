#pragma once
// PlayerPool: plays the sessions in child processes of this program, up to `jobs` at once. A
// session is one game, and the game keeps its state in process-wide singletons, so each runs in
// a process of its own, with its stores in its own memory and its own temporary folder (the document, the result), which is
// removed once its figures are read. The children's peak memory and processor time come from the
// kernel's account of each child.
#include <functional>
#include <string>
#include <vector>

#include "forecast/PlayerFigures.h"
#include "forecast/PlayerJob.h"

namespace forecast {

struct PlayerRun {
    PlayerFigures figures;
    double peakMegabytes = 0;
    double cpuSeconds = 0;
};

// Called after every finished session with the count done.
using Progress = std::function<void(size_t done, size_t total)>;

// `program`: this program's path; a child runs `program --player-job FILE`. False with `error`
// (and the failing child's log) when a session could not be played; the other children are
// waited for first.
bool RunPlayers(const std::string& program, std::vector<PlayerJob> jobs, int parallel, const Progress& progress,
                std::vector<PlayerRun>& out, std::string& error);

// The child's side: plays the job in FILE and writes its figures; the process's exit code.
int PlayJobFile(const std::string& file);

}  // namespace forecast
