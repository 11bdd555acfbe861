#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/Report.h"

// Activities and columns are counted from 0, except in the numbers that the student types and reads.
namespace tremio::layout {

inline constexpr int kMostActivities = 14;

struct Activity {
    double time = 0;
    /// As typed: v names the activity v − 1, rounded with a half to the even neighbour. One that names none is ignored.
    std::vector<double> predecessors{};
};

using Activities = std::vector<Activity>;

struct Element {
    int activity = 0;
    int latestColumn = 0;  ///< The last to which it could be moved.
    double time = 0;
};

struct PrecedenceColumn {
    std::vector<Element> elements{};  ///< Ascending.
    double duration = 0;
    double cumulativeDuration = 0;
};

/// One predecessor that an activity names: the one at `position` among its `predecessors`.
struct Precedence {
    int activity = 0;
    std::size_t position = 0;

    bool operator==(const Precedence&) const = default;
};

/// Of the lowest activity on a precedence cycle, the first predecessor that lies on that cycle too, if there is one.
std::optional<Precedence> firstCycle(const Activities& activities);

/// For activities without a cycle. Each stands one column after the last of its predecessors, and could wait until
/// the column before the earliest of its successors' latest; one without successors keeps its own.
std::vector<PrecedenceColumn> precedenceColumns(const Activities& activities);

/// `count` is the number of activities as it was typed.
Report lineBalancingReport(std::string_view title, std::string_view count, const Activities& activities, Medium medium);

}  // namespace tremio::layout
