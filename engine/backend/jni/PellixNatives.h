#pragma once
// The natives of com.korvanta.pellix.Pellix (run, sendMessage, stop), registered by name and
// signature rather than found by mangled names. False with an exception pending on failure.
#include <jni.h>

namespace engine {

bool RegisterPellixNatives(JNIEnv* env, jclass pellix);

}  // namespace engine
