/*
 * Colour choices for log messages; each value indexes the name table in
 * DebugWrapper::GetColorName, so both must keep the same order.
 */
#pragma once
#include <cstdint>

enum class DebugColors : uint8_t { Black = 0, Blue = 1, Cyan = 2, Green = 3, Gray = 4, Magenta = 5, Red = 6, Yellow = 7, Teal = 8 };
