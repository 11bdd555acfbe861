#include "core/Sum.h"

#include <gmock/gmock.h>

namespace tremio {
namespace {

TEST(Sum, TellsRoundingFromASmallTotal) {
    EXPECT_TRUE(sumOf({}).vanishes());
    EXPECT_TRUE(sumOf({.1, .2, -.3}).vanishes());
    EXPECT_TRUE(((sumOf({.1, .2}) - sumOf({.3})) / 1e-20).vanishes());
    EXPECT_FALSE(sumOf({1e-30}).vanishes());
    EXPECT_FALSE(sumOf({1e6, -1e6, .001}).vanishes());
    EXPECT_FALSE(sumOf({1e9, -999999999.999}).vanishes());
}

TEST(Sum, TheSingleTotalIsRoundedAfterEveryTerm) {
    const Sum sum = sumOf({16777216, 1, 1});
    EXPECT_EQ(sum.total(), 16777218);
    EXPECT_EQ(sum.singleTotal(), 16777216);
}

TEST(Sum, WeightsAddUpToOneToWithinAMillionth) {
    EXPECT_TRUE(addUpToOne(std::vector(10, .1)));
    EXPECT_TRUE(addUpToOne(std::vector(3, .333333)));
    EXPECT_FALSE(addUpToOne(std::vector(3, .33333)));
    EXPECT_TRUE(addUpToOne({.5, .500001}));
    EXPECT_FALSE(addUpToOne({.5, .500002}));
    EXPECT_FALSE(addUpToOne({}));
}

}  // namespace
}  // namespace tremio
