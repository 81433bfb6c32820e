/*
 * Installs the stop handlers, then hands the command line to RunPellix.
 */
#include "app/Pellix.h"
#include "app/StopSignals.h"

int main(int argc, char** argv) {
    StopSignals::Install();
    return RunPellix(argc, argv);
}
