#include "engine/backend/jni/PellixNatives.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/backend/jni/JavaEnv.h"
#include "engine/backend/jni/JavaNatives.h"
#include "engine/core/Log.h"
#include "engine/platform/NativeHost.h"

namespace engine {
namespace {

JavaNatives::Run g_run = nullptr;
JavaNatives::Stop g_stop = nullptr;

// static native int run(String[] args): the game on the calling thread until it ends. Nothing
// thrown in the game crosses into Java; it is logged and the run ends with code 1.
jint Run(JNIEnv* env, jclass, jobjectArray args) {
    std::vector<std::string> list;
    const jsize count = args ? env->GetArrayLength(args) : 0;
    for (jsize i = 0; i < count; ++i) {
        auto arg = static_cast<jstring>(env->GetObjectArrayElement(args, i));
        list.push_back(JavaEnv::ReadText(env, arg));
        if (arg) env->DeleteLocalRef(arg);
    }
    if (!g_run) {
        LogError("Pellix.run: this program holds no game to run");
        return 2;
    }
    try {
        return g_run(list);
    } catch (const std::exception& e) {
        LogError("Pellix.run: the game stopped on an error: ", e.what());
    } catch (...) {
        LogError("Pellix.run: the game stopped on an unknown error");
    }
    return 1;
}

// static native void sendMessage(String objectName, String methodName, String text): from any
// Java thread, at any time. It only queues; the game's loop delivers before its next frame.
void SendMessage(JNIEnv* env, jclass, jstring objectName, jstring methodName, jstring text) {
    NativeHost::SendMessage(JavaEnv::ReadText(env, objectName), JavaEnv::ReadText(env, methodName),
                            JavaEnv::ReadText(env, text));
}

// static native void stop(): the running game ends after its frame, saving as on SIGTERM.
void Stop(JNIEnv*, jclass) {
    if (g_stop) g_stop();
}

}  // namespace

void JavaNatives::SetMain(Run run, Stop stop) {
    g_run = run;
    g_stop = stop;
}

bool RegisterPellixNatives(JNIEnv* env, jclass pellix) {
    const JNINativeMethod natives[] = {
        {const_cast<char*>("run"), const_cast<char*>("([Ljava/lang/String;)I"), reinterpret_cast<void*>(Run)},
        {const_cast<char*>("sendMessage"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
         reinterpret_cast<void*>(SendMessage)},
        {const_cast<char*>("stop"), const_cast<char*>("()V"), reinterpret_cast<void*>(Stop)},
    };
    return env->RegisterNatives(pellix, natives, sizeof natives / sizeof natives[0]) == JNI_OK;
}

}  // namespace engine

// libpellix loaded by Java (System.loadLibrary): the JVM, our class's natives and its class
// loader are taken here, on the loading thread, where that class loader is at hand.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    std::string error;
    if (!engine::JavaEnv::Adopt(vm, static_cast<JNIEnv*>(env), true, error)) {
        engine::LogError("libpellix: ", error);
        return JNI_ERR;
    }
    return JNI_VERSION_1_6;
}
