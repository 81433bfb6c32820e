#pragma once
// PlayerGame: one simulated player's session, in this process: fresh stores in memory (nothing
// of a session outlives its figures), the simulated host with the job's rules, the remote
// document served from the job's folder, the device clock fixed at the job's start, the bot with
// the player's model, and the headless game for the job's minutes of play at 60 frames a second.
// The game keeps its state in process-wide singletons, so a process plays one session.
#include <optional>
#include <string>

#include "forecast/PlayerFigures.h"
#include "forecast/PlayerJob.h"

namespace forecast {

// The player's figures; nothing, with `error`, when the session could not be set up.
std::optional<PlayerFigures> PlayPlayer(const PlayerJob& job, std::string& error);

}  // namespace forecast
