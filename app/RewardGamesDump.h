#pragma once
// The reward mini-games as JSON, for the state dump: the lucky wheel, the red-envelope rain with
// its entry button, the winner ticker and the tap race's heat; null where the scene has none.
#include "engine/platform/Json.h"

engine::Json RewardGamesJson();
