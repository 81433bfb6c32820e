/*
 * Forwards each named request to a static Java method and turns its result into an optional
 * string. Load pins the class with a global reference, which the destructor releases. Call looks
 * the method up through Find, which remembers hits and misses alike, then makes the call inside a
 * LocalFrame. Every failure on the way gives an empty optional with no Java exception left
 * pending.
 */
#include "engine/backend/jni/JavaHost.h"

#include "engine/backend/jni/JavaEnv.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// A local-reference frame around one call: everything the call made is freed on the way out.
class LocalFrame {
public:
    // Four slots cover one call: the argument, then either the answer or a thrown exception with
    // its description. A failed push leaves an exception pending and must not be popped.
    explicit LocalFrame(JNIEnv* env) : _env(env), _pushed(env->PushLocalFrame(4) == JNI_OK) {}
    ~LocalFrame() {
        if (_pushed) _env->PopLocalFrame(nullptr);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    bool pushed() const { return _pushed; }

private:
    JNIEnv* _env;
    bool _pushed;
};

}  // namespace

std::shared_ptr<JavaHost> JavaHost::Load(const std::string& className, std::string& error) {
    JNIEnv* env = JavaEnv::Current();
    if (!env) return error = "no JVM in this process", nullptr;
    jclass hostClass = JavaEnv::LoadClass(env, className, error);
    if (!hostClass) return nullptr;
    return std::shared_ptr<JavaHost>(new JavaHost(className, hostClass));
}

JavaHost::~JavaHost() {
    // Vm() is tested first because Current would log an error when the JVM is already gone.
    // Current may attach this thread, as the last owner can let go on any of them.
    if (JavaEnv::Vm())
        if (JNIEnv* env = JavaEnv::Current()) env->DeleteGlobalRef(static_cast<jclass>(_class));
}

const JavaHost::Method& JavaHost::Find(const std::string& method, bool withArgument) {
    // The bool is the index: 0 holds methods without an argument, 1 those with one, so the same
    // name can be cached in both forms.
    auto& methods = _methods[withArgument];
    if (const auto it = methods.find(method); it != methods.end()) return it->second;
    JNIEnv* env = JavaEnv::Current();
    auto hostClass = static_cast<jclass>(_class);
    const char* parameters = withArgument ? "(Ljava/lang/String;)" : "()";
    Method found;
    // Java knows one method per name and parameters: whichever return type it was declared with.
    for (const bool answers : {true, false}) {
        const std::string signature = std::string(parameters) + (answers ? "Ljava/lang/String;" : "V");
        if (jmethodID id = env->GetStaticMethodID(hostClass, method.c_str(), signature.c_str())) {
            found = {id, answers};
            break;
        }
        // The failed lookup left an exception pending, which has to go before the second signature
        // is tried or any other JNI call is made.
        env->ExceptionClear();  // NoSuchMethodError
    }
    if (!found.id)
        LogWarning("JavaHost: ", _className, " has no public static method ", method, parameters,
                   " returning String or void; the request goes unanswered");
    // Misses are stored with a null id, so the warning comes once per name and form. The reference
    // stays valid as the map grows, since unordered_map does not move its elements.
    return methods.emplace(method, found).first->second;
}

std::optional<std::string> JavaHost::Call(const std::string& method, const std::optional<std::string>& arg) {
    JNIEnv* env = JavaEnv::Current();
    if (!env) return std::nullopt;
    const Method& m = Find(method, arg.has_value());
    if (!m.id) return std::nullopt;
    const LocalFrame frame(env);
    if (!frame.pushed()) {
        LogError("JavaHost: no room for the call of ", method, " (", JavaEnv::TakeException(env), ")");
        return std::nullopt;
    }
    auto hostClass = static_cast<jclass>(_class);
    auto id = static_cast<jmethodID>(m.id);
    jstring text = nullptr;
    if (arg) {
        text = JavaEnv::NewText(env, *arg);
        if (!text) {
            LogError("JavaHost: the argument of ", method, " could not be made (", JavaEnv::TakeException(env), ")");
            return std::nullopt;
        }
    }
    jobject answer = nullptr;
    if (m.answers) answer = arg ? env->CallStaticObjectMethod(hostClass, id, text) : env->CallStaticObjectMethod(hostClass, id);
    else if (arg) env->CallStaticVoidMethod(hostClass, id, text);
    else env->CallStaticVoidMethod(hostClass, id);
    // Checked before the answer is looked at: after a throw the returned value means nothing, and
    // the pending exception would break the next JNI call.
    if (const std::string thrown = JavaEnv::TakeException(env); !thrown.empty()) {
        LogWarning("JavaHost: ", _className, ".", method, " threw ", thrown, "; no answer");
        return std::nullopt;
    }
    // A void method and a Java null both end here as no answer, while an empty Java string comes
    // back as a present, empty text.
    if (!answer) return std::nullopt;
    // The text is copied out before `frame` is destroyed and frees the answer's local reference.
    return JavaEnv::ReadText(env, static_cast<jstring>(answer));
}

}  // namespace engine
