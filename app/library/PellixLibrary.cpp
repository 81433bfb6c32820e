// libpellix: the whole game as a library that Java loads (System.loadLibrary("pellix")). Its
// JNI_OnLoad registers the natives of com.korvanta.pellix.Pellix; what Pellix.run and
// Pellix.stop do is given here, when the library is loaded, before Java can call either.
#include "app/jni/JavaMain.h"

namespace {
[[maybe_unused]] const bool g_installed = (InstallJavaMain(), true);
}
