#pragma once
// JavaEnv: what the JNI pieces of the game share. The JNIEnv of the calling thread (a thread that
// is not yet attached is attached once and detached when it ends), the class loader of our jar
// (never FindClass on a game thread: on a phone it sees only the system's classes), exceptions
// turned into log text and cleared, and texts through UTF-16 both ways.
#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

namespace engine::JavaEnv {

// Taken when the JVM is there: in JNI_OnLoad or right after the JVM was started.
// Registers the natives of com.korvanta.pellix.Pellix and keeps its class loader.
bool Adopt(JavaVM* vm, JNIEnv* env, bool loadedUs, std::string& error);
JavaVM* Vm();
bool LoadedUs();
void Forget();

// This thread's JNIEnv, attaching it when needed; null (with a log line) when there is no JVM.
JNIEnv* Current();

// The class by its dotted name through our jar's class loader, initialised; a global reference,
// or null with `error` (the exception's text) and no exception left pending.
jclass LoadClass(JNIEnv* env, const std::string& dottedName, std::string& error);

// The pending exception's text ("java.lang.IllegalStateException: no video"), cleared; empty
// when none is pending.
std::string TakeException(JNIEnv* env);

// Texts: null stays empty; invalid UTF-8 and lone surrogates become U+FFFD.
jstring NewText(JNIEnv* env, std::string_view utf8);
std::string ReadText(JNIEnv* env, jstring text);

}  // namespace engine::JavaEnv
