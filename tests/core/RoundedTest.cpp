#include "core/Rounded.h"

#include <gmock/gmock.h>

#include "core/Sum.h"

namespace tremio {
namespace {

Rounded weighted(const std::vector<double>& weights, const std::vector<double>& values) {
    return weightedSum(weights, values).rounded();
}

TEST(Rounded, TiesWhatExactArithmeticTiesAndNothingWider) {
    struct Case {
        const char* what;
        Rounded a;
        Rounded b;
        bool equal;
    };
    const Case cases[] = {
        {".1 + .2 = .3", sumOf({.1, .2}).rounded(), .3, true},
        {"the same results in another order", weighted({1.0 / 3, 1.0 / 3, 1.0 / 3}, {1, 2, 4}),
         weighted({1.0 / 3, 1.0 / 3, 1.0 / 3}, {4, 1, 2}), true},
        {"6.6 both ways", weighted({.5, .3, .2}, {8, 6, 4}), weighted({.5, .3, .2}, {5, 9, 7}), true},
        {".7 + .1 = .8", Rounded(.7) + Rounded(.1), .8, true},
        {"a decimal exactly on a limit", Rounded(.7) - Rounded(.3), .4, true},
        {"√2 · √2 = 2", sqrt(Rounded::exact(2)) * sqrt(Rounded::exact(2)), 2, true},
        {"1.1² = 1.21", pow(Rounded(1.1), 2), 1.21, true},
        {"(.1 + .2) / .3 = 1", sumOf({.1, .2}).rounded() / Rounded(.3), 1, true},
        {"a large value elsewhere", Rounded(999999999) * Rounded(.5) + Rounded(.00005) * Rounded(.5),
         Rounded(999999999) * Rounded(.5), false},
        {"1e-5 out of 1e9", Rounded(999999999) - Rounded(999999998.99999), 0, false},
        {"the smallest step that decimals show", 1.000000000000001, 1, false},
        {"tiny but not 0", 1e-30, 0, false},
        {"a total of 1 from terms of a million", sumOf({500000, 500000, -999999}).rounded(), 0, false},
    };
    for (const auto& [what, a, b, equal] : cases) {
        EXPECT_EQ(equalButForRounding(a, b), equal) << what;
        EXPECT_EQ(equalButForRounding(b, a), equal) << what;
        EXPECT_EQ(exceeds(a, b) || exceeds(b, a), !equal) << what;
    }
}

TEST(Rounded, AQuotientByWhatMayBeZeroIsUnknown) {
    const Rounded nearlyZero = sumOf({.1, .2, -.3}).rounded();
    EXPECT_TRUE(nearlyZero.vanishes());
    EXPECT_FALSE(std::isfinite((Rounded(1) / nearlyZero).error()));
    EXPECT_FALSE((Rounded(1) / nearlyZero).vanishes());
}

TEST(Rounded, WhatIsNotFiniteNeverVanishes) {
    EXPECT_FALSE(sumOf({1e308, 1e308}).vanishes());
    EXPECT_FALSE((Rounded(1e308) * Rounded(10) - Rounded(1e308) * Rounded(10)).vanishes());
}

}  // namespace
}  // namespace tremio
