/*
 * Hands the command line to RunForecast and returns its result.
 */
#include "forecast/ForecastCommand.h"

int main(int argc, char** argv) { return RunForecast(argc, argv); }
