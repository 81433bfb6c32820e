// The Java bridge's costs, in a JVM started in this process: one request answered in Java (the
// sample host's getMoney), 160 000 callbacks from 8 Java threads until the game's loop has them
// all, and the time from exec to the pellix command's first frame with a JVM of its own.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <jni.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <string>
#include <vector>

#include "engine/backend/jni/JavaHost.h"
#include "engine/backend/jni/JavaVm.h"
#include "engine/platform/NativeHost.h"

namespace {

using Clock = std::chrono::steady_clock;

std::shared_ptr<engine::JavaHost> Host() {
    static std::shared_ptr<engine::JavaHost> host = [] {
        std::string error;
        if (!engine::JavaVm::Start(PELLIX_BENCH_CLASS_PATH, error)) return std::shared_ptr<engine::JavaHost>();
        return engine::JavaHost::Load("com.korvanta.pellix.api.VessaRequest", error);
    }();
    return host;
}

double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(p * static_cast<double>(values.size() - 1))];
}

void BM_GetMoney(benchmark::State& state) {
    auto host = Host();
    if (!host) return state.SkipWithError("no JVM");
    std::vector<double> nanos;
    nanos.reserve(100000);
    for (auto _ : state) {
        for (int i = 0; i < 100000; ++i) {
            const auto start = Clock::now();
            benchmark::DoNotOptimize(host->Call("getMoney", std::nullopt));
            nanos.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count());
        }
    }
    state.counters["median_ns"] = Percentile(nanos, 0.5);
    state.counters["p99_ns"] = Percentile(nanos, 0.99);
}
BENCHMARK(BM_GetMoney)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CallbacksFromEightThreads(benchmark::State& state) {
    if (!Host()) return state.SkipWithError("no JVM");
    constexpr int kThreads = 8, kEach = 20000;
    size_t delivered = 0;
    engine::NativeHost::SetDelivery([&](const std::string&, const std::string&, const std::string&) { ++delivered; });
    // libjvm is opened at run time, so its own functions are looked up the same way.
    using GetCreated = jint (*)(JavaVM**, jsize, jsize*);
    auto getCreated = reinterpret_cast<GetCreated>(dlsym(RTLD_DEFAULT, "JNI_GetCreatedJavaVMs"));
    JavaVM* vm = nullptr;
    jsize count = 0;
    getCreated(&vm, 1, &count);
    JNIEnv* env = nullptr;
    vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    jclass flood = env->FindClass("com/korvanta/pellix/bench/Flood");
    if (!flood) return env->ExceptionClear(), state.SkipWithError("no Flood class");
    jmethodID start = env->GetStaticMethodID(flood, "start", "(IILjava/lang/String;Ljava/lang/String;)V");
    jstring object = env->NewStringUTF("GameManager"), method = env->NewStringUTF("MoneyCallback");
    for (auto _ : state) {
        delivered = 0;
        const auto begin = Clock::now();
        env->CallStaticVoidMethod(flood, start, kThreads, kEach, object, method);
        // The game's loop: deliver what has come, as each frame does.
        while (delivered < size_t{kThreads} * kEach) engine::NativeHost::DeliverQueued();
        state.counters["seconds"] = std::chrono::duration<double>(Clock::now() - begin).count();
    }
    env->DeleteLocalRef(object);
    env->DeleteLocalRef(method);
    env->DeleteLocalRef(flood);
    engine::NativeHost::SetDelivery(nullptr);
}
BENCHMARK(BM_CallbacksFromEightThreads)->Iterations(5)->Unit(benchmark::kMillisecond);

// From exec to the first frame of pellix --headless --scene Game: a script's dump at 0 s is
// written as the first frame begins, so its file appearing marks it. With the Java host (a JVM
// started in the process) and, for comparison, with none.
void FirstFrame(benchmark::State& state, const char* host) {
    const std::string dir = "/tmp/pellix-jni-bench-" + std::to_string(getpid());
    std::filesystem::create_directories(dir);
    const std::string script = dir + "/first.json", dump = dir + "/first-dump.json";
    std::ofstream(script) << R"([{"at":0,"dump":")" << dump << R"("}])";
    std::vector<double> millis;
    for (auto _ : state) {
        std::filesystem::remove(dump);
        const auto begin = Clock::now();
        const pid_t child = fork();
        if (child == 0) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDERR_FILENO);
            execl(PELLIX_BUILT_BINARY, PELLIX_BUILT_BINARY, "--headless", "--scene", "Game", "--run", "0.0167",
                  "--data-dir", dir.c_str(), "--script", script.c_str(), "--host", host, static_cast<char*>(nullptr));
            _exit(127);
        }
        while (!std::filesystem::exists(dump) && waitpid(child, nullptr, WNOHANG) == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the run failed");
    }
    state.counters["median_ms"] = Percentile(millis, 0.5);
    std::filesystem::remove_all(dir);
}
void BM_FirstFrameWithItsOwnJvm(benchmark::State& state) { FirstFrame(state, "jvm:" PELLIX_HOST_JAR); }
void BM_FirstFrameWithNoHost(benchmark::State& state) { FirstFrame(state, "none"); }
BENCHMARK(BM_FirstFrameWithItsOwnJvm)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstFrameWithNoHost)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
