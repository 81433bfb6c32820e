#pragma once
// The native host as a Java class over JNI (--host jvm[:CLASSPATH]): "jvm" is the JVM that loaded
// the game's library; "jvm:CLASSPATH" starts a JVM in this process with our jar and CLASSPATH.
// A host class that cannot be loaded leaves the game without a host (one log line), as --host
// none would. False with `error` when no JVM can be had. Builds without a JDK refuse.
#include <string>

bool SetUpJavaHost(const std::string& mode, std::string& error);
// Begins starting the JVM that "jvm:CLASSPATH" asks for, while the rest of the game starts.
void PrepareJavaHost(const std::string& mode);
// Ends the JVM the run started, if any (after the host class was let go).
void EndJavaHost();
