#include "JavaTestVm.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/backend/jni/JavaVm.h"

namespace JavaTestVm {

bool Ensure() {
    static std::string error;
    static const bool started = [] {
        // The JVM reads this itself: every JNI call of the game is checked.
        setenv("JAVA_TOOL_OPTIONS", "-Xcheck:jni", 1);
        return engine::JavaVm::Start(PELLIX_TEST_HOST_JAR, error);
    }();
    EXPECT_TRUE(started) << error;
    return started;
}

JavaVM* Vm() {
    // libjvm is opened at run time, so its own functions are looked up the same way.
    using GetCreated = jint (*)(JavaVM**, jsize, jsize*);
    static auto getCreated = reinterpret_cast<GetCreated>(dlsym(RTLD_DEFAULT, "JNI_GetCreatedJavaVMs"));
    JavaVM* vm = nullptr;
    jsize count = 0;
    if (getCreated) getCreated(&vm, 1, &count);
    return count ? vm : nullptr;
}

JNIEnv* Env() {
    void* env = nullptr;
    return Vm() && Vm()->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

std::string CaptureStdout(const std::function<void()>& work) {
    std::fflush(stdout);
    char path[] = "/tmp/pellix-jni-stdout-XXXXXX";
    const int file = mkstemp(path);
    const int saved = dup(STDOUT_FILENO);
    dup2(file, STDOUT_FILENO);
    work();
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    close(file);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::remove(path);
    return text.str();
}

}  // namespace JavaTestVm
