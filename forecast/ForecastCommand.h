#pragma once
// The pellix-forecast command: plays a remote document (or two) with simulated players and
// reports what it costs and earns per player-hour. Exit codes: 0 done, 1 a session or an output
// failed, 2 bad input (an option, a document, the players file, a shard, a part to merge).
int RunForecast(int argc, const char* const* argv);
