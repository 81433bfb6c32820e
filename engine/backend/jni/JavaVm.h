#pragma once
// JavaVm: the one Java virtual machine of the process, as the game sees it. Either the JVM that
// loaded libpellix (a Java program or a phone's host application), or one the pellix command
// starts through the invocation API, with libjvm opened at run time: a desktop binary neither
// links a JDK nor needs one until `--host jvm:` asks for it. Main thread only, except where said.
#include <string>

namespace engine::JavaVm {

// Starts the JVM with our jar and `classPath` on its class path and registers the natives of
// com.korvanta.pellix.Pellix. Once per process: a JVM cannot be created again after it ended.
// The JVM is told (-Xrs) to leave SIGTERM, SIGINT and SIGHUP to the game. False with `error`.
bool Start(const std::string& classPath, std::string& error);
// The same, begun on a thread of its own while the rest of the game starts; the next Start
// waits for it and gives its result (the class path given there is not used again).
void StartInBackground(const std::string& classPath);

// A JVM is there: started here, or the one that loaded the library.
bool Running();
// The JVM that loaded the library (not one started by Start).
bool LoadedUs();

// Ends a JVM that Start made, once the host's own non-daemon threads have ended.
void End();

}  // namespace engine::JavaVm
