#pragma once
// The collision handler of the game's balls, whose criteria are unsigned 32-bit numbers.
#include <cstdint>

#include "game/play/CollisionHandlerGeneric.h"

class CollisionHandlerNumeric : public CollisionHandlerGeneric<uint32_t> {};
