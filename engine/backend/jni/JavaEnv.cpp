/*
 * Holds the process-wide link to the JVM that the other JNI pieces work through. Adopt must
 * succeed first: it stores the VM, registers the natives and caches the class loader and method
 * ids that LoadClass and TakeException use later. After that a thread asks Current for its own
 * JNIEnv, since a JNIEnv is valid only on the thread it belongs to. Forget drops the cached state
 * before the JVM is destroyed.
 */
#include "engine/backend/jni/JavaEnv.h"

#include <pthread.h>

#include <mutex>

#include "engine/backend/jni/PellixNatives.h"
#include "engine/backend/jni/Utf16.h"
#include "engine/core/Log.h"

namespace engine::JavaEnv {
namespace {

constexpr const char* kPellixClass = "com/korvanta/pellix/Pellix";

JavaVM* g_vm = nullptr;
bool g_loadedUs = false;
jobject g_loader = nullptr;      // global reference: our jar's class loader
jmethodID g_forName = nullptr;   // Class.forName(String, boolean, ClassLoader)
jclass g_classClass = nullptr;   // global reference: java.lang.Class
jmethodID g_toString = nullptr;  // Object.toString()

pthread_key_t g_attachedKey;
std::once_flag g_keyOnce;

// A thread we attached is detached when it ends, so the JVM does not wait for it.
void DetachAtExit(void*) {
    // Runs only on threads whose key holds a non-null value, which Current sets just for those it
    // attached itself. After Forget there is no VM left to detach from.
    if (g_vm) g_vm->DetachCurrentThread();
}

}  // namespace

bool Adopt(JavaVM* vm, JNIEnv* env, bool loadedUs, std::string& error) {
    std::call_once(g_keyOnce, [] { pthread_key_create(&g_attachedKey, DetachAtExit); });
    // Stored before the first step that can fail, so that after a failed Adopt the caller can
    // still reach the JVM through Vm() and shut it down.
    g_vm = vm;
    g_loadedUs = loadedUs;
    // The natives first: the host class's static initialiser may already call back.
    jclass pellix = env->FindClass(kPellixClass);
    if (!pellix) {
        error = "com.korvanta.pellix.Pellix is not on the class path (" + TakeException(env) + ")";
        return false;
    }
    if (!RegisterPellixNatives(env, pellix)) {
        error = "the natives of com.korvanta.pellix.Pellix could not be registered (" + TakeException(env) + ")";
        env->DeleteLocalRef(pellix);
        return false;
    }
    // The JVM's own classes and methods are there; only the loader's call can throw.
    jclass classClass = env->FindClass("java/lang/Class");
    jclass objectClass = env->FindClass("java/lang/Object");
    jmethodID getLoader = env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    g_forName = env->GetStaticMethodID(classClass, "forName", "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;");
    g_toString = env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;");
    jobject loader = env->CallObjectMethod(pellix, getLoader);
    const std::string problem = TakeException(env);
    // Local references die with the native call and belong to one thread; global ones let
    // LoadClass use the class and loader later from other threads. A null loader stays null, which
    // Class.forName takes as the bootstrap loader.
    g_classClass = static_cast<jclass>(env->NewGlobalRef(classClass));
    g_loader = loader ? env->NewGlobalRef(loader) : nullptr;
    for (jobject local : {static_cast<jobject>(pellix), static_cast<jobject>(classClass),
                          static_cast<jobject>(objectClass), loader})
        if (local) env->DeleteLocalRef(local);
    if (!problem.empty() || !g_forName || !g_toString) {
        error = "the JVM's own classes could not be read (" + problem + ")";
        return false;
    }
    return true;
}

JavaVM* Vm() { return g_vm; }
bool LoadedUs() { return g_vm && g_loadedUs; }

void Forget() {
    // The global references are dropped without being deleted, as they end with the JVM. With Vm()
    // now null, a JavaHost destroyed later skips its own delete.
    g_vm = nullptr;
    g_loader = nullptr;
    g_classClass = nullptr;
}

JNIEnv* Current() {
    if (!g_vm) {
        LogError("Java: no JVM in this process");
        return nullptr;
    }
    void* env = nullptr;
    // A thread that is already attached, by Java or by an earlier call, returns here and never
    // gets the key set, so whoever attached it keeps charge of detaching it.
    const jint got = g_vm->GetEnv(&env, JNI_VERSION_1_6);
    if (got == JNI_OK) return static_cast<JNIEnv*>(env);
    if (got != JNI_EDETACHED) {
        LogError("Java: this JVM does not speak JNI 1.6");
        return nullptr;
    }
    JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("pellix-game"), nullptr};
    if (g_vm->AttachCurrentThread(&env, &args) != JNI_OK) {
        LogError("Java: this thread could not be attached to the JVM");
        return nullptr;
    }
    // Any non-null value would do: it is what makes DetachAtExit run when this thread ends.
    pthread_setspecific(g_attachedKey, env);
    return static_cast<JNIEnv*>(env);
}

jclass LoadClass(JNIEnv* env, const std::string& dottedName, std::string& error) {
    jstring name = NewText(env, dottedName);
    // JNI_TRUE runs the class's static initialiser now, so an exception thrown there also ends up
    // in `error`. If the name could not be made, the call is skipped and the exception from
    // NewText is reported instead.
    jobject found = name ? env->CallStaticObjectMethod(g_classClass, g_forName, name, JNI_TRUE, g_loader) : nullptr;
    error = TakeException(env);
    jclass global = found && error.empty() ? static_cast<jclass>(env->NewGlobalRef(found)) : nullptr;
    if (found) env->DeleteLocalRef(found);
    if (name) env->DeleteLocalRef(name);
    return global;
}

std::string TakeException(JNIEnv* env) {
    jthrowable thrown = env->ExceptionOccurred();
    if (!thrown) return {};
    // Cleared before toString is called, because JNI forbids most calls while an exception is
    // pending. A second exception thrown by toString itself is cleared too, and the fixed text
    // stands.
    env->ExceptionClear();
    std::string text = "an exception that cannot describe itself";
    if (g_toString) {
        auto described = static_cast<jstring>(env->CallObjectMethod(thrown, g_toString));
        if (env->ExceptionCheck()) env->ExceptionClear();
        else if (described) text = ReadText(env, described);
        if (described) env->DeleteLocalRef(described);
    }
    env->DeleteLocalRef(thrown);
    return text;
}

jstring NewText(JNIEnv* env, std::string_view utf8) {
    const std::u16string units = Utf16::FromUtf8(utf8);
    // The length counts UTF-16 units, not bytes or characters: an emoji of four UTF-8 bytes passes
    // as two units. On failure the result is null with an exception left pending for the caller to
    // take.
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string ReadText(JNIEnv* env, jstring text) {
    if (!text) return {};
    std::u16string units(static_cast<size_t>(env->GetStringLength(text)), u'\0');
    // Copies into our own buffer, so there is no pinned string to release afterwards.
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    return Utf16::ToUtf8(units);
}

}  // namespace engine::JavaEnv
