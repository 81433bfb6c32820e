/*
 * Connects the game to a host class in Java, through a JVM that either loaded the game or is
 * started here. SetUpJavaHost checks the mode against which of the two holds, then loads the class
 * and registers it; PrepareJavaHost can start the JVM earlier, in the background.
 */
#include "app/JavaHostSetup.h"

#include "app/jni/JavaMain.h"
#include "engine/backend/jni/JavaHost.h"
#include "engine/backend/jni/JavaVm.h"
#include "engine/core/Log.h"
#include "engine/platform/NativeHost.h"
#include "game/foundation/AppSettings.h"

namespace {
constexpr const char* kHostClass = "com.korvanta.pellix.api.VessaRequest";
}

bool SetUpJavaHost(const std::string& mode, std::string& error) {
    const bool ownJvm = mode == "jvm";
    if (engine::JavaVm::LoadedUs()) {
        if (!ownJvm) {
            error = "--host " + mode + ": the game runs in a Java program's JVM, whose class path is its own; use --host jvm";
            return false;
        }
    } else if (ownJvm) {
        error = "--host jvm: no JVM loaded this game; give the host's classes with --host jvm:CLASSPATH";
        return false;
    } else if (!engine::JavaVm::Running()) {
        InstallJavaMain();
        // Drops the four characters of the prefix: jvm:host.jar starts the JVM with host.jar.
        if (!engine::JavaVm::Start(mode.substr(4), error)) {
            error = "--host " + mode + ": " + error;
            return false;
        }
    }
    std::string problem;
    auto host = engine::JavaHost::Load(kHostClass, problem);
    if (!host) {
        engine::LogWarning("JavaHost: ", kHostClass, " cannot be loaded (", problem, "); the game runs without a host");
        // Still a success for the caller: the mode becomes none, so the settings match a run
        // without a host.
        AppSettings::Current().hostMode = "none";
        return true;
    }
    engine::NativeHost::RegisterClass(kHostClass, std::move(host));
    return true;
}

void PrepareJavaHost(const std::string& mode) {
    if (mode.rfind("jvm:", 0) != 0 || engine::JavaVm::LoadedUs()) return;
    InstallJavaMain();
    engine::JavaVm::StartInBackground(mode.substr(4));
}

void EndJavaHost() { engine::JavaVm::End(); }
