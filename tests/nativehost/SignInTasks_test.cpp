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
    // The callbacks the cash-out panel got since the last call, delivered by the next frame; a
    // task record (onTaskCallBack) as its first task, "task Status/NeedCount/TotalCount/todayAlready".
    std::vector<std::string> PanelCallbacks() {
        Frame();
        std::vector<std::string> got;
        for (const std::string& callback : withdrawal->received) got.push_back(Task(callback));
        withdrawal->received.clear();
        return got;
    }
    static std::string Task(const std::string& callback) {
        const std::string prefix = "onTaskCallBack:";
        if (callback.rfind(prefix, 0) != 0) return callback;
        const std::optional<engine::Json> record = engine::Json::Parse(callback.substr(prefix.size()));
        if (!record) return "not JSON: " + callback;
        const engine::Json task = record->Get("TxTask").At(0);
        return "task " + std::to_string(task.GetInt("Status")) + "/" + std::to_string(task.GetInt("NeedCount")) + "/" +
               std::to_string(task.GetInt("TotalCount")) + "/" + (record->GetBool("todayAlready") ? "today" : "-");
    }
    using Texts = std::vector<std::string>;
};

TEST_F(SignInTasksTest, TwoSignInsOnTwoDaysThenTheNewcomerCashOutOnce) {
    RegisterListeners();
    Request("initVideo", "Panel");
    Request("initVideo", "WithdrawalPanel");
    EXPECT_TRUE(MoneyCallbacks().empty());
    EXPECT_TRUE(panel->received.empty());  // only the cash-out panel hears of the task
    EXPECT_EQ(PanelCallbacks(), Texts{"task 0/2/2/-"});

    Request("completeSignIn", "WithdrawalPanel");
    EXPECT_EQ(PanelCallbacks(), (Texts{"onCompleteCallBack:suss", "task 0/1/2/today"}));
    Request("completeSignIn", "WithdrawalPanel");
    EXPECT_EQ(PanelCallbacks(), Texts{"onCompleteCallBack:fail"});
    Request("wxtx", "WithdrawalPanel");
    EXPECT_EQ(PanelCallbacks(), Texts{"onTXCallBack:fail"});

    engine::LocalClock::Fix({2024, 3, 6, 8, 0, 0});
    Request("completeSignIn", "WithdrawalPanel");
    EXPECT_EQ(PanelCallbacks(), (Texts{"onCompleteCallBack:suss", "task 1/0/2/today"}));

    // Ready, but an empty wallet has no 0.30 yuan to pay.
    Request("wxtx", "WithdrawalPanel");
    EXPECT_EQ(PanelCallbacks(), Texts{"onTXCallBack:fail"});
    ASSERT_TRUE(host->wallet().Credit(120, CreditPolicy::kThresholdFen, "getHB", false, 0, "2024-03-06"));
    Request("wxtx", "WithdrawalPanel");
    EXPECT_EQ(MoneyCallbacks(), Texts{"-0.30,0.90,false"});
    EXPECT_EQ(PanelCallbacks(), (Texts{"onTXCallBack:suss", "task 3/0/2/today"}));
    const auto rows = host->wallet().Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.back().source, "wxtx");
    EXPECT_EQ(rows.back().amountFen, -SignInTasks::kNewcomerFen);
    EXPECT_EQ(rows.back().balanceFen, 90);
    EXPECT_EQ(rows.back().day, "2024-03-06");
    EXPECT_EQ(Request("getMoney"), "0.90");

    // Once only, and kept by the next run of the host.
    Request("wxtx", "WithdrawalPanel");
    EXPECT_EQ(PanelCallbacks(), Texts{"onTXCallBack:fail"});
    engine::LocalClock::Fix({2024, 3, 7, 8, 0, 0});
    StartHost(DefaultOptions());
    Request("completeSignIn", "WithdrawalPanel");
    Request("initVideo", "WithdrawalPanel");
    EXPECT_EQ(PanelCallbacks(), (Texts{"onCompleteCallBack:fail", "task 3/0/2/-"}));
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
    EXPECT_EQ(PanelCallbacks(), Texts{"onCompleteCallBack:fail"});
    EXPECT_EQ(host->signIns().SignIns(), 0);
    ASSERT_FALSE(errors.empty());
}

}  // namespace
