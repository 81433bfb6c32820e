#pragma once
// The JVM of a Java bridge test process: started once, with -Xcheck:jni, the tests' host on its
// class path; and what the JVM prints on the process's standard output, caught around a call.
#include <jni.h>

#include <functional>
#include <string>

namespace JavaTestVm {

// Starts the JVM the first time; a failed start fails the calling test.
bool Ensure();

// The JVM's JNIEnv for the calling thread (attached already).
JNIEnv* Env();
JavaVM* Vm();

// What the JVM (and anything else) wrote to standard output while `work` ran.
std::string CaptureStdout(const std::function<void()>& work);

}  // namespace JavaTestVm
