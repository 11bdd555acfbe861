#pragma once

namespace tremio::quality {

inline constexpr int kSmallestTabledSize = 2;
inline constexpr int kLargestTabledSize = 25;

/// The factors of the charts for variables, for one sample size.
struct ChartConstants {
    double D2;  ///< d2: the mean range, as a fraction of the process's standard deviation.
    double D3;  ///< The range chart's lower limit, as a fraction of its centre line.
    double D4;  ///< Its upper limit.
    double B3;  ///< The standard-deviation chart's lower limit, as a fraction of its centre line.
    double B4;  ///< Its upper limit.
    double C2;  ///< c2: the mean standard deviation with divisor n (not c4, which is for n − 1), as d2.
};

const ChartConstants& chartConstants(int sampleSize);

}  // namespace tremio::quality
