/*
 * Checks that the random source keeps to an inclusive range, repeats a sequence for the same seed,
 * and that a test app puts its own seeded source in place of the one a plain state has.
 */
#include "platform/random_source.h"

#include "support/test_app.h"

#include <gtest/gtest.h>

TEST(RandomSource, StaysWithinItsBoundsAndReachesBoth) {
    RandomSource random(7);
    bool low = false, high = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = random.uniform(3, 9);
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 9);
        low = low || v == 3;
        high = high || v == 9;
    }
    EXPECT_TRUE(low);
    EXPECT_TRUE(high);
    EXPECT_EQ(random.uniform(5, 5), 5);
    // With the bounds reversed the lower argument is returned, so uniform(5, 2) gives 5.
    EXPECT_EQ(random.uniform(5, 2), 5);
}

TEST(RandomSource, ASeedRepeatsItsSequence) {
    RandomSource a(42), b(42);
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(a.uniform(1, 1000000), b.uniform(1, 1000000));
    a.seed(1);
    b.seed(1);
    EXPECT_EQ(a.uniform(1, 1000000), b.uniform(1, 1000000));
}

TEST(RandomSource, EveryStateHasOneAndTestsInstallASeededOne) {
    AppState plain;
    ASSERT_NE(plain.services.random, nullptr);
    TestApp first, second;
    EXPECT_EQ(first.app.services.random, &first.random);
    EXPECT_EQ(first.random.uniform(1, 1000000), second.random.uniform(1, 1000000));
}
