/*
 * Keeps the latest stop request in one flag, written by the handler and by Ask.
 */
#include "app/StopSignals.h"

#include <initializer_list>

namespace {
volatile std::sig_atomic_t received = 0;

void Note(int signal) { received = signal; }
}  // namespace

void StopSignals::Install() {
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    // System calls that can be restarted go on after the signal instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

void StopSignals::Ask() { received = SIGTERM; }

void StopSignals::Clear() { received = 0; }

int StopSignals::Received() { return received; }

int StopSignals::ExitCode(int signal) { return signal == SIGINT ? 130 : 0; }
