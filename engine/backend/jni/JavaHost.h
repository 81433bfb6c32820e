#pragma once
// JavaHost: the native host as a Java class, over JNI. Each request calls the public static
// method of that name (no argument or one String; returning String or nothing) on the main loop
// and blocks until it returns. Texts cross as UTF-16; an exception the host throws is logged with
// its message, cleared and read as no answer; a missing method is logged once per name and left
// unanswered; no local reference outlives a call.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/platform/IHostClass.h"

namespace engine {

class JavaHost final : public IHostClass {
public:
    // The class by its dotted name through our jar's class loader (its static initialiser runs
    // here); null with `error` when it cannot be loaded.
    static std::shared_ptr<JavaHost> Load(const std::string& className, std::string& error);
    ~JavaHost() override;

    std::optional<std::string> Call(const std::string& method, const std::optional<std::string>& arg) override;

private:
    struct Method {
        void* id = nullptr;  // jmethodID; null when the class has no such method
        bool answers = false;  // returns String (else void)
    };
    JavaHost(std::string className, void* hostClass) : _className(std::move(className)), _class(hostClass) {}
    const Method& Find(const std::string& method, bool withArgument);

    std::string _className;
    void* _class;  // jclass, a global reference
    std::unordered_map<std::string, Method> _methods[2];  // by name, without and with an argument
};

}  // namespace engine
