#pragma once
// StopSignals: SIGTERM, SIGINT and SIGHUP ask a run to stop instead of killing it. The loops
// look at Received() once per frame and end after the frame in progress, so its end-of-frame
// commit runs and the stores and the host's databases are closed on the way out.
// Install() before anything else sets up signal handling (SDL leaves an installed handler alone).
#include <csignal>

class StopSignals {
public:
    static void Install();
    // A stop asked from inside the process (a Java host's Pellix.stop): as SIGTERM would.
    static void Ask();
    // Forgets an earlier stop, before another run in the same process.
    static void Clear();
    // The signal that asked to stop; 0 while none has.
    static int Received();
    // The process's exit code for a run stopped by `signal`: 130 for SIGINT (as a shell reports
    // an interrupted command), 0 for the others.
    static int ExitCode(int signal);
};
