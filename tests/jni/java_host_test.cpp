// The Java bridge in a JVM started in the test process (-Xcheck:jni): texts, exceptions, missing
// methods and classes, callbacks from many Java threads, and local references over a long game.
#include <gtest/gtest.h>
#include <jni.h>

#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "JavaTestVm.h"
#include "engine/backend/jni/JavaHost.h"
#include "engine/backend/jni/JavaVm.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/platform/NativeHost.h"
#include "support/LogCapture.h"

namespace {

constexpr const char* kHostClass = "com.korvanta.pellix.api.VessaRequest";

// Records what the host sends to "Receiver", with the thread it arrived on.
struct Receiver : engine::MonoBehaviour {
    std::vector<std::string> texts;
    std::vector<std::thread::id> threads;
    void Awake() override {
        RegisterMessage("Record", [this](const std::string& text) {
            texts.push_back(text);
            threads.push_back(std::this_thread::get_id());
        });
    }
};

class JavaHostTest : public ::testing::Test, protected LogCapture {
protected:
    void SetUp() override {
        ASSERT_TRUE(JavaTestVm::Ensure());
        std::string error;
        host = engine::JavaHost::Load(kHostClass, error);
        ASSERT_TRUE(host) << error;
        engine::Engine::Init();
    }
    void TearDown() override { engine::Engine::Shutdown(); }

    std::shared_ptr<engine::JavaHost> host;
};

TEST_F(JavaHostTest, TextsCrossIntactBothWaysAndBadBytesBecomeReplacementCharacters) {
    using namespace std::string_literals;
    const struct {
        std::string sent;
        std::string back;        // what the game reads back
        const char* codePoints;  // what Java saw
    } cases[] = {
        {"", "", ""},
        {"ID:10086", "ID:10086", "73 68 58 49 48 48 56 54"},
        {"玩家七号", "玩家七号", "29609 23478 19971 21495"},
        {"🐼🧧", "🐼🧧", "128060 129511"},
        {"a玩🐼z", "a玩🐼z", "97 29609 128060 122"},
        {"\xff", "\xef\xbf\xbd", "65533"},                           // no UTF-8 at all
        {"\xe7\x8e", "\xef\xbf\xbd", "65533"},                       // cut short
        {"\xc0\xaf", "\xef\xbf\xbd\xef\xbf\xbd", "65533 65533"},     // overlong '/'
        {"\xed\xa0\xbd", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd", "65533 65533 65533"},  // a surrogate
        {"x\0y"s, "x\0y"s, "120 0 121"},                             // NUL inside the text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        EXPECT_EQ(host->Call("echo", c.sent), c.back);
        EXPECT_EQ(host->Call("codePoints", c.sent), c.codePoints);
    }
    // A lone surrogate from Java is no character either.
    EXPECT_EQ(host->Call("loneSurrogate", std::nullopt), "a\xef\xbf\xbd" "b");
    EXPECT_EQ(Joined(lines), "");
}

TEST_F(JavaHostTest, AHostThatThrowsIsLoggedWithItsMessageClearedAndAnswersNothing) {
    EXPECT_EQ(host->Call("explode", std::nullopt), std::nullopt);
    EXPECT_EQ(Mentioning(lines, "VessaRequest.explode threw java.lang.UnsupportedOperationException: boom 💥"), 1) << Joined(lines);
    EXPECT_EQ(host->Call("startHBVideo", "true"), std::nullopt);
    EXPECT_EQ(Mentioning(lines, "threw java.lang.IllegalStateException: 没有视频"), 1) << Joined(lines);
    // Nothing was left pending: the next calls work, and -Xcheck:jni has nothing to say.
    const std::string out = JavaTestVm::CaptureStdout([&] { EXPECT_EQ(host->Call("echo", "still here"), "still here"); });
    EXPECT_EQ(out.find("WARNING in native method"), std::string::npos) << out;
}

TEST_F(JavaHostTest, AMissingMethodIsLoggedOnceAndTheOtherReturnTypeIsCalledToo) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(host->Call("showHbNativeAd", "40"), std::nullopt);
    EXPECT_EQ(Mentioning(lines, "has no public static method showHbNativeAd(Ljava/lang/String;)"), 1) << Joined(lines);
    // A method declared void answers nothing; one that returns a text is called by a send too.
    EXPECT_EQ(host->Call("quiet", std::nullopt), std::nullopt);
    EXPECT_EQ(host->Call("getMoney", std::nullopt), "12.5");
    EXPECT_EQ(Mentioning(lines, "has no public static method"), 1) << Joined(lines);
}

TEST_F(JavaHostTest, AMissingClassIsNamedAndLeavesNothingPending) {
    std::string error;
    EXPECT_EQ(engine::JavaHost::Load("com.korvanta.pellix.api.NoSuchHost", error), nullptr);
    EXPECT_NE(error.find("java.lang.ClassNotFoundException: com.korvanta.pellix.api.NoSuchHost"), std::string::npos)
        << error;
    EXPECT_EQ(host->Call("echo", "after"), "after");
    // One JVM per process: a second one is refused, not attempted.
    EXPECT_FALSE(engine::JavaVm::Start("", error));
    EXPECT_NE(error.find("only one"), std::string::npos) << error;
}

TEST_F(JavaHostTest, CallbacksBeforeTheGameIsReadyAndForUnknownObjectsAreLoggedAndDropped) {
    // The host class's static initialiser called back before any scene object existed.
    engine::Engine::Frame(1.0 / 60);
    EXPECT_EQ(Mentioning(lines, "message VideoCallback for NoSuchObject: no active object of that name"), 1) << Joined(lines);
    auto* receiver = engine::GameObject::Create("Receiver")->AddComponent<Receiver>();
    engine::NativeHost::SendMessage("Receiver", "NoSuchMethod", "x");
    engine::NativeHost::SendMessage("Receiver", "Record", "kept");
    engine::Engine::Frame(1.0 / 60);
    EXPECT_EQ(Mentioning(lines, "message NoSuchMethod for Receiver: nothing handles it"), 1) << Joined(lines);
    EXPECT_EQ(receiver->texts, std::vector<std::string>{"kept"});
}

TEST_F(JavaHostTest, CallbacksFromEightJavaThreadsAreAllDeliveredInEachThreadsOrderOnTheMainLoop) {
    constexpr int kThreads = 8, kEach = 2000;
    auto* receiver = engine::GameObject::Create("Receiver")->AddComponent<Receiver>();
    engine::Engine::Frame(1.0 / 60);  // the early callback of the host's class goes first
    JNIEnv* env = JavaTestVm::Env();
    ASSERT_TRUE(env);
    jclass hostClass = env->FindClass("com/korvanta/pellix/api/VessaRequest");
    jmethodID flood = env->GetStaticMethodID(hostClass, "flood", "(IILjava/lang/String;Ljava/lang/String;)V");
    jmethodID join = env->GetStaticMethodID(hostClass, "floodJoin", "()V");
    jstring object = env->NewStringUTF("Receiver"), method = env->NewStringUTF("Record");
    env->CallStaticVoidMethod(hostClass, flood, kThreads, kEach, object, method);
    ASSERT_FALSE(env->ExceptionCheck());
    // The game's frames go on while the threads send.
    for (int frame = 0; frame < 10000 && receiver->texts.size() < size_t{kThreads} * kEach; ++frame) {
        engine::Engine::Frame(1.0 / 60);
        if (frame == 100) env->CallStaticVoidMethod(hostClass, join);
    }
    env->CallStaticVoidMethod(hostClass, join);
    ASSERT_FALSE(env->ExceptionCheck());
    for (jobject local : {static_cast<jobject>(hostClass), static_cast<jobject>(object), static_cast<jobject>(method)})
        env->DeleteLocalRef(local);

    ASSERT_EQ(receiver->texts.size(), size_t{kThreads} * kEach);
    std::map<int, int> next;  // thread → the index it must send next
    for (size_t i = 0; i < receiver->texts.size(); ++i) {
        const std::string& text = receiver->texts[i];
        const int thread = std::stoi(text.substr(0, text.find(',')));
        const int index = std::stoi(text.substr(text.find(',') + 1));
        ASSERT_EQ(index, next[thread]++) << "thread " << thread << " out of order at " << i;
        ASSERT_EQ(receiver->threads[i], std::this_thread::get_id()) << "delivered off the main loop";
    }
    EXPECT_EQ(next.size(), size_t{kThreads});
}

TEST_F(JavaHostTest, AHundredThousandRequestsLeaveNoLocalReferenceBehind) {
    // The check itself catches a leak: forty local references kept on a thread of ours.
    const std::string leaked = JavaTestVm::CaptureStdout([] {
        std::thread([] {
            JavaVM* vm = JavaTestVm::Vm();
            JNIEnv* env = nullptr;
            vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
            for (int i = 0; i < 40; ++i) env->NewStringUTF("kept");
            env->GetVersion();
            vm->DetachCurrentThread();
        }).join();
    });
    EXPECT_NE(leaked.find("WARNING: JNI local refs"), std::string::npos) << leaked;

    // The game's requests, on a thread that stays attached as a game thread does.
    std::string out;
    std::thread([&] {
        out = JavaTestVm::CaptureStdout([&] {
            for (int i = 0; i < 100000; ++i) {
                ASSERT_EQ(host->Call("getMoney", std::nullopt), "12.5");
                ASSERT_EQ(host->Call("echo", "玩家🐼"), "玩家🐼");
                if (i % 100 == 0) host->Call("explode", std::nullopt);
            }
        });
    }).join();
    EXPECT_EQ(out.find("WARNING: JNI local refs"), std::string::npos) << out.substr(0, 2000);
    EXPECT_EQ(out.find("WARNING in native method"), std::string::npos) << out.substr(0, 2000);
    EXPECT_EQ(Mentioning(lines, "threw"), 1000);
}

}  // namespace
