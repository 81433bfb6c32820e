#pragma once
// What the natives Pellix.run and Pellix.stop do, given by the program that holds the game (the
// library a Java program loads, or the pellix command with its own JVM), the way a program gives
// main: run the game with a command line on the caller's thread until it ends and return its exit
// code; ask a running game to end after its frame (from any thread). Set before Java can call.
#include <string>
#include <vector>

namespace engine::JavaNatives {

using Run = int (*)(const std::vector<std::string>& args);
using Stop = void (*)();

void SetMain(Run run, Stop stop);

}  // namespace engine::JavaNatives
