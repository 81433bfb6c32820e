// The Java bridge's costs, in a JVM started in this process: one request answered in Java (the
// sample host's getMoney), 160 000 callbacks from 8 Java threads until the game's loop has them
// all, and the pellix command's first frame with a JVM of its own (the whole run of one frame).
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

// pellix --headless --host jvm:HOST for one frame, from exec to exit: the first frame comes before.
void BM_FirstFrameWithItsOwnJvm(benchmark::State& state) {
    const std::string data = "/tmp/pellix-jni-bench-" + std::to_string(getpid());
    std::vector<double> millis;
    for (auto _ : state) {
        const auto begin = Clock::now();
        const pid_t child = fork();
        if (child == 0) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDERR_FILENO);
            execl(PELLIX_BUILT_BINARY, PELLIX_BUILT_BINARY, "--headless", "--scene", "Game", "--run", "0.0167",
                  "--data-dir", data.c_str(), "--host", "jvm:" PELLIX_HOST_JAR, static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the run failed");
    }
    state.counters["median_ms"] = Percentile(millis, 0.5);
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_FirstFrameWithItsOwnJvm)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
