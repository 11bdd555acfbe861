#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tremio {

enum class Ink { Blue, Red, Green };

/// Give each series of a chart its own stroke, so that they can be told apart in black and white.
enum class Stroke { Marked, Solid, Dashed, DashDotted };

struct Series {
    std::string name;
    Ink ink = Ink::Blue;
    Stroke stroke = Stroke::Solid;
    std::vector<double> values{};  ///< One for each of the chart's positions.
};

struct AxisScale {
    double minimum = 0;
    double maximum = 1;
    int divisions = 1;
};

/// What a line chart shows. All its numbers are finite.
struct Chart {
    std::string title{};
    std::string positionTitle{};
    std::string valueTitle{};
    std::vector<double> positions{};  ///< Along the horizontal axis, ascending; each is labelled where there is room.
    std::vector<Series> series{};
    std::optional<AxisScale> valueAxis{};  ///< Automatic if there is none.
    /// What a reader is told of it besides its series, such as the points that lie out of control.
    std::string remark{};
};

/// A scale with round divisions that covers all the values of the series.
AxisScale automaticScale(const std::vector<Series>& series);

}  // namespace tremio
