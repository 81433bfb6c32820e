/*
 * Program entry; RunPellix does the work and supplies the exit code.
 */
#include "app/Pellix.h"

int main(int argc, char** argv) { return RunPellix(argc, argv); }
