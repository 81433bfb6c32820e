// Red-envelope amounts: small, random, shrinking as the balance nears the cash-out threshold,
// and never carrying the balance past it.
#include "nativehost/CreditPolicy.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using nativehost::CreditPolicy;

TEST(CreditPolicy, AmountsShrinkTowardsTheThreshold) {
    struct Case {
        int64_t balanceFen;
        int64_t highestFen;  // what the largest of many draws may reach at most
    };
    const Case cases[] = {{0, 300}, {5000, 250}, {9000, 50}, {9900, 5}, {9999, 1}};
    CreditPolicy policy(11);
    int64_t previousLargest = INT64_MAX;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balanceFen);
        int64_t smallest = INT64_MAX, largest = 0;
        for (int i = 0; i < 2000; ++i) {
            const int64_t amount = policy.Next(c.balanceFen, false);
            smallest = std::min(smallest, amount);
            largest = std::max(largest, amount);
        }
        EXPECT_GE(smallest, 1);
        EXPECT_LE(largest, c.highestFen);
        EXPECT_LE(largest, previousLargest);
        if (c.highestFen > 3) {
            EXPECT_LT(smallest, largest);  // random, not one fixed amount
        }
        previousLargest = largest;
    }
    EXPECT_EQ(policy.Next(CreditPolicy::kThresholdFen, false), 0);
    EXPECT_EQ(policy.Next(CreditPolicy::kThresholdFen + 50, true), 0);
}

TEST(CreditPolicy, ABalanceFedOnlyByItsAmountsNeverPassesTheThreshold) {
    for (const bool big : {false, true}) {
        CreditPolicy policy(3);
        int64_t balance = 0;
        int credits = 0;
        while (const int64_t amount = policy.Next(balance, big)) {
            ASSERT_GE(amount, 1);
            balance += amount;
            ASSERT_LE(balance, CreditPolicy::kThresholdFen);
            ++credits;
        }
        EXPECT_EQ(balance, CreditPolicy::kThresholdFen);
        EXPECT_GT(credits, big ? 50 : 150);  // a long road, not a few big steps
    }
}

}  // namespace
