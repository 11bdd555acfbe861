#include <gmock/gmock.h>

#include <limits>

#include "core/Chart.h"
#include "core/NumberSyntax.h"
#include "core/NumberText.h"

namespace tremio {
namespace {

constexpr double kLargest = std::numeric_limits<double>::max();

TEST(NumberSyntax, ReadsSignDigitsPointAndExponent) {
    const std::pair<const char*, double> cases[] = {
        {"12", 12},
        {"+3.5", 3.5},
        {"-.25", -.25},
        {"7.", 7},
        {"1E3", 1000},
        {"2e-2", .02},
        {"  8 ", 8},
        {"5\n", 5},
        {"1e-999", 0},
        {"0e999", 0},
        // Too large for a double, and so out of any range.
        {"1e999", kLargest},
        {"-0.001e312", -kLargest},
        {"1e99999999999999999999", kLargest},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(parseNumber(text), value) << text;
}

TEST(NumberSyntax, RefusesEverythingElse) {
    for (const char* text : {"",   " ",  ".",   "-",   "+-1",  "--1", "- 1",  "1,5",    "1.2.3", "1 000",
                             "1e", "e5", "12a", "inf", "-inf", "nan", "0x10", "1e999x", "1e+-9", "0x1p3"}) {
        EXPECT_FALSE(isNumber(text)) << text;
    }
}

TEST(NumberSyntax, LeadingNumberIsLenientAndFinite) {
    const std::pair<const char*, double> cases[] = {
        {"2,9", 2}, {" -1.5e1x", -15}, {"3e", 3}, {"0x10", 0}, {"", 0}, {"abc", 0}, {"inf", 0}, {"1e999", kLargest},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(leadingNumber(text), value) << text;
}

TEST(NumberSyntax, WholeNumbersKeepToTheirRange) {
    EXPECT_EQ(parseWhole("3.0", 1, 7), 3);
    EXPECT_EQ(parseWhole("7", 1, 7), 7);
    for (const char* text : {"0", "8", "2.5", "3x", "1e300"}) EXPECT_FALSE(parseWhole(text, 1, 7)) << text;
}

TEST(NumberText, HasThreeForms) {
    EXPECT_EQ(numberText(.5F), " .5");
    EXPECT_EQ(numberItem(.5F), " .5 ");
    EXPECT_EQ(cellText(.5F), "0.5");
    EXPECT_EQ(numberText(-.5), "-.5");
    EXPECT_EQ(cellText(-.5), "-0.5");
    EXPECT_EQ(numberItem(10), " 10 ");
    EXPECT_EQ(numberText(-0.0), " 0");
    EXPECT_EQ(cellText(-0.0F), "0");
}

TEST(NumberText, DigitsFollowThePrecision) {
    EXPECT_EQ(numberText(2.F / 3), " .6666667");
    EXPECT_EQ(numberText(2.0 / 3), " .666666666666667");
    EXPECT_EQ(numberText(.1 + .2), " .3");
    EXPECT_EQ(numberText(9999999.F), " 9999999");
    EXPECT_EQ(numberText(12345678.F), " 1.234568E+07");
    EXPECT_EQ(numberText(12345678.0), " 12345678");
    EXPECT_EQ(numberText(.0001), " .0001");
    EXPECT_EQ(numberText(-.00001234F), "-1.234E-05");
    EXPECT_EQ(numberText(1e300), " 1E+300");
}

TEST(AutomaticScale, CoversTheValuesInAFewDivisions) {
    const std::vector<double> cases[] = {{48.6, 52.1}, {0, 0},         {5, 5},   {-3, -3},
                                         {-1e9, 2e-3}, {1e-30, 3e-30}, {1, 1e38}};
    for (const std::vector<double>& values : cases) {
        const AxisScale scale = automaticScale({{.name = "", .values = values}});
        EXPECT_LE(scale.minimum, values.front());
        EXPECT_GE(scale.maximum * (1 + 1e-12), values.back());
        EXPECT_LT(scale.minimum, scale.maximum);
        EXPECT_THAT(scale.divisions, testing::AllOf(testing::Ge(1), testing::Le(8))) << values.back();
    }
    EXPECT_THAT(automaticScale({{.name = "", .values = {48.6, 52.1}}}), testing::FieldsAre(48, 53, 5));
}

}  // namespace
}  // namespace tremio
