/*
 * Exercises both directions of the bridge to the host: CallStatic goes straight to a registered
 * class and returns its answer, while SendMessage queues a text that reaches the game only in
 * DeliverQueued. Classes, queue and delivery function belong to NativeHost as a whole, so the
 * fixture installs a recording delivery before each test and removes it afterwards. Sending may
 * happen on other threads; in these tests delivery runs on the thread that calls DeliverQueued.
 */
#include "engine/platform/NativeHost.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "support/LogCapture.h"

namespace {

using engine::IHostClass;
using engine::NativeHost;

// Keeps each call with its argument and answers only getMoney, so a test can tell a text answer
// from none.
struct RecordingHost : IHostClass {
    std::vector<std::pair<std::string, std::optional<std::string>>> calls;
    std::optional<std::string> Call(const std::string& method, const std::optional<std::string>& arg) override {
        calls.emplace_back(method, arg);
        if (method == "getMoney") return "12.5";
        return std::nullopt;
    }
};

class NativeHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        NativeHost::SetDelivery([this](const std::string& object, const std::string& method, const std::string& text) {
            delivered.push_back(object + "." + method + "(" + text + ")");
            // Runs inside the delivery, after the message was recorded, so a test can send another
            // one while the queue is being delivered.
            if (onDelivery) onDelivery();
        });
    }
    void TearDown() override {
        // The delivery captures this fixture, so it must be gone before the fixture is destroyed.
        NativeHost::UnregisterAll();
        NativeHost::SetDelivery({});
    }

    std::vector<std::string> delivered;
    std::function<void()> onDelivery;
};

TEST_F(NativeHostTest, CallReachesTheRegisteredClass) {
    auto host = std::make_shared<RecordingHost>();
    NativeHost::RegisterClass("com.example.Request", host);
    EXPECT_EQ(NativeHost::CallStatic("com.example.Request", "getMoney"), "12.5");
    EXPECT_EQ(NativeHost::CallStatic("com.example.Request", "showVideo", "WheelPanel"), std::nullopt);
    ASSERT_EQ(host->calls.size(), 2u);
    // A call without an argument arrives as nullopt, which differs from an empty text.
    EXPECT_EQ(host->calls[0], (std::pair<std::string, std::optional<std::string>>{"getMoney", std::nullopt}));
    EXPECT_EQ(host->calls[1], (std::pair<std::string, std::optional<std::string>>{"showVideo", "WheelPanel"}));
}

TEST_F(NativeHostTest, UnregisteredClassAnswersNothingWithAWarning) {
    const LogCapture log;
    auto host = std::make_shared<RecordingHost>();
    NativeHost::RegisterClass("com.example.Request", host);
    EXPECT_EQ(NativeHost::CallStatic("com.example.Other", "getMoney"), std::nullopt);
    NativeHost::UnregisterAll();
    EXPECT_EQ(NativeHost::CallStatic("com.example.Request", "getMoney", "secret"), std::nullopt);
    EXPECT_TRUE(host->calls.empty());
    ASSERT_EQ(log.warnings.size(), 2u);
    EXPECT_NE(log.warnings[0].find("com.example.Other"), std::string::npos);
    // The warning for a failed call must not repeat its argument, which may be private.
    EXPECT_EQ(log.warnings[1].find("secret"), std::string::npos);
}

TEST_F(NativeHostTest, MessagesArriveInOrderAndLateOnesWaitForTheNextDelivery) {
    NativeHost::SendMessage("GameManager", "MoneyCallback", "1");
    NativeHost::SendMessage("WheelPanel", "VideoCallback", "suss");
    onDelivery = [this] {
        // True only during the first message, so exactly one more is sent. It must wait for the
        // second DeliverQueued; otherwise a handler that keeps sending could hold the first one
        // forever.
        if (delivered.size() == 1) NativeHost::SendMessage("GamePanel", "onLevelClose", "");
    };
    NativeHost::DeliverQueued();
    EXPECT_EQ(delivered, (std::vector<std::string>{"GameManager.MoneyCallback(1)", "WheelPanel.VideoCallback(suss)"}));
    NativeHost::DeliverQueued();
    ASSERT_EQ(delivered.size(), 3u);
    EXPECT_EQ(delivered[2], "GamePanel.onLevelClose()");
}

TEST_F(NativeHostTest, MessagesFromHostThreadsAreKeptUntilDelivered) {
    // Takes away the delivery that SetUp installed, to put the queue in the state it has before
    // the game is ready.
    NativeHost::SetDelivery({});
    constexpr int kThreads = 4, kEach = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            // The object name carries the thread's number and the text its running count, so the
            // receiver can check each thread's order.
            for (int i = 0; i < kEach; ++i) NativeHost::SendMessage(std::to_string(t), "m", std::to_string(i));
        });
    }
    for (auto& thread : threads) thread.join();
    NativeHost::DeliverQueued();  // no delivery installed yet: nothing is lost

    // next[t] is the count expected next from thread t. How the threads mix is left open; only the
    // order within each one must hold.
    std::vector<int> next(kThreads, 0);
    bool ordered = true;
    NativeHost::SetDelivery([&](const std::string& object, const std::string&, const std::string& text) {
        int& expected = next[std::stoi(object)];
        ordered = ordered && std::stoi(text) == expected;
        ++expected;
    });
    NativeHost::DeliverQueued();
    EXPECT_TRUE(ordered);
    // Each counter ends at 500, so a lost or doubled message shows here.
    EXPECT_EQ(next, std::vector<int>(kThreads, kEach));
}

}  // namespace
