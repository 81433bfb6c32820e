#include "engine/backend/jni/JavaVm.h"

#include <dlfcn.h>

#include <cstdlib>
#include <future>
#include <vector>

#include "engine/backend/jni/JavaEnv.h"

namespace engine::JavaVm {
namespace {

using CreateJavaVm = jint (*)(JavaVM**, void**, void*);

bool g_started = false;  // a JVM was created in this process, whether or not it still runs

struct Started {
    bool ok = false;
    std::string error;
};
std::future<Started> g_pending;  // a start begun in the background

// libjvm of $JAVA_HOME, else the one found when the game was built.
void* OpenLibjvm(std::string& tried) {
    std::vector<std::string> paths;
    if (const char* home = std::getenv("JAVA_HOME"); home && *home) paths.push_back(std::string(home) + "/lib/server/libjvm.so");
    paths.push_back(PELLIX_LIBJVM);
    for (const std::string& path : paths) {
        if (void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL)) return library;
        tried += (tried.empty() ? "" : ", ") + path;
    }
    return nullptr;
}

}  // namespace

// Creates the JVM on the calling thread and leaves that thread attached.
bool Create(const std::string& classPath, std::string& error) {
    if (g_started) {
        error = "a JVM was already started in this process, and there can be only one";
        return false;
    }
    std::string tried;
    void* libjvm = OpenLibjvm(tried);
    if (!libjvm) {
        error = "no JVM library at " + tried + " (set JAVA_HOME to a JDK or JRE)";
        return false;
    }
    auto create = reinterpret_cast<CreateJavaVm>(dlsym(libjvm, "JNI_CreateJavaVM"));
    if (!create) {
        error = "the JVM library has no JNI_CreateJavaVM";
        return false;
    }
    std::string pathOption = "-Djava.class.path=" PELLIX_JAR;
    if (!classPath.empty()) pathOption += ":" + classPath;
    // -Xrs: SIGTERM, SIGINT and SIGHUP stay the game's, so a stop still saves the game.
    JavaVMOption options[] = {{const_cast<char*>(pathOption.c_str()), nullptr}, {const_cast<char*>("-Xrs"), nullptr}};
    JavaVMInitArgs args{JNI_VERSION_1_6, sizeof options / sizeof options[0], options, JNI_FALSE};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    g_started = true;
    if (const jint code = create(&vm, &env, &args); code != JNI_OK) {
        error = "the JVM did not start (JNI_CreateJavaVM returned " + std::to_string(code) + ")";
        return false;
    }
    if (!JavaEnv::Adopt(vm, static_cast<JNIEnv*>(env), false, error)) {
        End();
        return false;
    }
    return true;
}

bool Start(const std::string& classPath, std::string& error) {
    if (!g_pending.valid()) return Create(classPath, error);
    Started started = g_pending.get();
    error = started.error;
    return started.ok;
}

void StartInBackground(const std::string& classPath) {
    if (g_pending.valid() || g_started) return;
    g_pending = std::async(std::launch::async, [classPath] {
        Started started;
        started.ok = Create(classPath, started.error);
        // The game's thread attaches itself on its first call; this one is done.
        if (started.ok) JavaEnv::Vm()->DetachCurrentThread();
        return started;
    });
}

bool Running() { return JavaEnv::Vm() != nullptr; }
bool LoadedUs() { return JavaEnv::LoadedUs(); }

void End() {
    JavaVM* vm = JavaEnv::Vm();
    if (!vm || JavaEnv::LoadedUs()) return;
    JavaEnv::Forget();
    vm->DestroyJavaVM();
}

}  // namespace engine::JavaVm
