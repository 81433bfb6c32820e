#pragma once
// The cash-out and super red-envelope screens as JSON, for the state dump: the cash-out panel's
// state and view, the super red-envelope panel with its chain and records, the super button's
// tasks, and the host's task screen when it is up. A part whose object is not there is null.
#include "engine/platform/Json.h"

engine::Json CashoutJson();
