/*
 * Replaces the Java bridge: setup fails with a reason, the other calls do nothing.
 */
#include "app/JavaHostSetup.h"

bool SetUpJavaHost(const std::string& mode, std::string& error) {
    error = "--host " + mode + ": this build of pellix has no Java bridge (it was built without a JDK)";
    return false;
}

void PrepareJavaHost(const std::string&) {}

void EndJavaHost() {}
