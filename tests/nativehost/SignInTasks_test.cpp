// The simulated host's sign-in and newcomer cash-out: one sign-in a local day, the task record
// it pushes to the cash-out panel, the 0.3 yuan paid out of the wallet once, and all of it kept
// across runs of the host.
#include "nativehost/SignInTasks.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/Json.h"
#include "engine/platform/LocalClock.h"
#include "support/host_HostFixture.h"

namespace {

using nativehost::CreditPolicy;
using nativehost::SignInTasks;

class SignInTasksTest : public HostFixture {
protected:
    // The callbacks the cash-out panel got since the last call, delivered by the next frame.
    std::vector<std::string> PanelCallbacks() {
        Frame();
        std::vector<std::string> got = withdrawal->received;
        withdrawal->received.clear();
        return got;
    }
    // The first task entry of an onTaskCallBack text, as "Status/NeedCount/TotalCount/todayAlready".
    static std::string Task(const std::string& callback) {
        const std::string prefix = "onTaskCallBack:";
        if (callback.rfind(prefix, 0) != 0) return "not a task record: " + callback;
        const std::optional<engine::Json> record = engine::Json::Parse(callback.substr(prefix.size()));
        if (!record) return "not JSON: " + callback;
        const engine::Json task = record->Get("TxTask").At(0);
        return std::to_string(task.GetInt("Status")) + "/" + std::to_string(task.GetInt("NeedCount")) + "/" +
               std::to_string(task.GetInt("TotalCount")) + "/" + (record->GetBool("todayAlready") ? "today" : "-");
    }
};

TEST_F(SignInTasksTest, TwoSignInsOnTwoDaysThenTheNewcomerCashOutOnce) {
    RegisterListeners();
    Request("initVideo", "Panel");
    Request("initVideo", "WithdrawalPanel");
    EXPECT_TRUE(MoneyCallbacks().empty());
    EXPECT_TRUE(panel->received.empty());  // only the cash-out panel hears of the task
    std::vector<std::string> got = PanelCallbacks();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(Task(got[0]), "0/2/2/-");

    Request("completeSignIn", "WithdrawalPanel");
    got = PanelCallbacks();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], "onCompleteCallBack:suss");
    EXPECT_EQ(Task(got[1]), "0/1/2/today");
    Request("completeSignIn", "WithdrawalPanel");
    EXPECT_EQ(PanelCallbacks(), std::vector<std::string>{"onCompleteCallBack:fail"});
    Request("wxtx", "WithdrawalPanel");
    EXPECT_EQ(PanelCallbacks(), std::vector<std::string>{"onTXCallBack:fail"});

    engine::LocalClock::Fix({2024, 3, 6, 8, 0, 0});
    Request("completeSignIn", "WithdrawalPanel");
    got = PanelCallbacks();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], "onCompleteCallBack:suss");
    EXPECT_EQ(Task(got[1]), "1/0/2/today");

    // Ready, but an empty wallet has no 0.30 yuan to pay.
    Request("wxtx", "WithdrawalPanel");
    EXPECT_EQ(PanelCallbacks(), std::vector<std::string>{"onTXCallBack:fail"});
    ASSERT_TRUE(host->wallet().Credit(120, CreditPolicy::kThresholdFen, "getHB", false, 0, "2024-03-06"));
    Request("wxtx", "WithdrawalPanel");
    EXPECT_EQ(MoneyCallbacks(), std::vector<std::string>{"-0.30,0.90,false"});
    got = PanelCallbacks();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], "onTXCallBack:suss");
    EXPECT_EQ(Task(got[1]), "3/0/2/today");
    const auto rows = host->wallet().Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.back().source, "wxtx");
    EXPECT_EQ(rows.back().amountFen, -SignInTasks::kNewcomerFen);
    EXPECT_EQ(rows.back().balanceFen, 90);
    EXPECT_EQ(rows.back().day, "2024-03-06");
    EXPECT_EQ(Request("getMoney"), "0.90");

    // Once only, and kept by the next run of the host.
    Request("wxtx", "WithdrawalPanel");
    EXPECT_EQ(PanelCallbacks(), std::vector<std::string>{"onTXCallBack:fail"});
    engine::LocalClock::Fix({2024, 3, 7, 8, 0, 0});
    StartHost(DefaultOptions());
    Request("completeSignIn", "WithdrawalPanel");
    Request("initVideo", "WithdrawalPanel");
    got = PanelCallbacks();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], "onCompleteCallBack:fail");
    EXPECT_EQ(Task(got[1]), "3/0/2/-");
    EXPECT_EQ(host->wallet().Rows().size(), 2u);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(SignInTasksTest, ASignInThatCannotBeStoredIsRefused) {
    const auto blocker = dir.path() / "not-a-folder";
    std::ofstream(blocker) << "a file where the data folder should be";
    nativehost::DesktopHost::Options options = DefaultOptions();
    options.dataDirectory = (blocker / "data").string();
    StartHost(options);
    Request("completeSignIn", "WithdrawalPanel");
    EXPECT_EQ(PanelCallbacks(), std::vector<std::string>{"onCompleteCallBack:fail"});
    EXPECT_EQ(host->signIns().SignIns(), 0);
    ASSERT_FALSE(errors.empty());
}

}  // namespace
