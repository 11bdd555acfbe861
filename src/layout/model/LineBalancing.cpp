#include "layout/model/LineBalancing.h"

#include <algorithm>
#include <array>
#include <set>

#include "core/NumberText.h"
#include "core/Numeric.h"
#include "core/ReportTable.h"

namespace tremio::layout {
namespace {

constexpr int kRule = 81;
constexpr std::array<const char*, kMostActivities> kNumerals = {"I",    "II", "III", "IV", "V",   "VI",   "VII",
                                                                "VIII", "IX", "X",   "XI", "XII", "XIII", "XIV"};

/// The activity, counted from 0, that a typed predecessor names.
double namedActivity(double typed) {
    return roundHalfEven(typed - 1);
}

/// Whether `later` names the activity `earlier` as a predecessor.
bool follows(const Activity& later, int earlier) {
    return std::ranges::any_of(later.predecessors, [=](double typed) { return namedActivity(typed) == earlier; });
}

struct Placement {
    std::vector<std::vector<int>> columns{};
    std::set<int> unplaced{};
};

/// Each column takes the activities that wait for none of those still unplaced.
Placement place(const Activities& activities) {
    Placement placement;
    auto& [columns, unplaced] = placement;
    for (int i = 0; i < std::ssize(activities); ++i) unplaced.insert(i);
    const auto isReady = [&](int i) {
        return std::ranges::none_of(placement.unplaced, [&](int other) { return follows(activities[i], other); });
    };
    while (true) {
        std::vector<int> ready;
        std::ranges::copy_if(unplaced, std::back_inserter(ready), isReady);
        if (ready.empty()) return placement;
        for (const int i : ready) unplaced.erase(i);
        columns.push_back(std::move(ready));
    }
}

/// Backwards, so that the latest columns of an activity's successors are known when its turn comes.
std::vector<int> latestColumns(const Activities& activities, const std::vector<std::vector<int>>& columns) {
    std::vector<int> latest(activities.size());
    for (auto column = static_cast<int>(columns.size()) - 1; column >= 0; --column) {
        for (const int activity : columns[column]) {
            std::vector<int> ofSuccessors;
            for (std::size_t other = 0; other < activities.size(); ++other) {
                if (follows(activities[other], activity)) ofSuccessors.push_back(latest[other]);
            }
            latest[activity] = ofSuccessors.empty() ? column : std::ranges::min(ofSuccessors) - 1;
        }
    }
    return latest;
}

void writeColumns(Report& report, const std::vector<PrecedenceColumn>& columns) {
    TableRows table = {{"COLUMNA", "ELEMENTOS", "        MÁXIMA", "DURACIÓN", "DURACIÓN", "DURACIÓN"},
                       {"", "", "        TRANSFERENCIA", "ELEMENTO", "COLUMNA", "ACUMULADA"},
                       {"  "}};
    for (int c = 0; c < std::ssize(columns); ++c) {
        const auto& [elements, duration, cumulativeDuration] = columns[c];
        for (const auto& [activity, latestColumn, time] : elements) {
            const std::string transfer = latestColumn == c ? "" : std::string(10, ' ') + kNumerals.at(latestColumn);
            if (activity == elements.front().activity) {
                table.push_back({kNumerals.at(c), numberText(activity + 1), transfer, numberText(time),
                                 numberText(duration), numberText(cumulativeDuration)});
            } else {
                table.push_back({"", numberItem(activity + 1), transfer, numberText(time)});
            }
        }
    }
    writeTable(report, table);
}

}  // namespace

std::optional<Precedence> firstCycle(const Activities& activities) {
    const auto count = static_cast<int>(activities.size());
    // waits[a][b]: a can only start once b is done, directly or through others.
    std::vector<std::vector<bool>> waits(count, std::vector<bool>(count));
    for (int a = 0; a < count; ++a) {
        for (int b = 0; b < count; ++b) waits[a][b] = follows(activities[a], b);
    }
    for (int through = 0; through < count; ++through) {
        for (int a = 0; a < count; ++a) {
            for (int b = 0; b < count; ++b) waits[a][b] = waits[a][b] || (waits[a][through] && waits[through][b]);
        }
    }
    for (int a = 0; a < count; ++a) {
        if (!waits[a][a]) continue;
        const std::vector<double>& named = activities[a].predecessors;
        for (std::size_t position = 0; position < named.size(); ++position) {
            const double b = namedActivity(named[position]);
            if (b >= 0 && b < count && (b == a || waits[static_cast<int>(b)][a])) return Precedence{a, position};
        }
    }
    return std::nullopt;
}

std::vector<PrecedenceColumn> precedenceColumns(const Activities& activities) {
    const std::vector<std::vector<int>> placed = place(activities).columns;
    const std::vector<int> latest = latestColumns(activities, placed);
    std::vector<PrecedenceColumn> columns;
    double elapsed = 0;
    for (const std::vector<int>& members : placed) {
        PrecedenceColumn& column = columns.emplace_back();
        for (const int i : members) {
            column.elements.push_back({.activity = i, .latestColumn = latest[i], .time = activities[i].time});
            column.duration += activities[i].time;
        }
        elapsed += column.duration;
        column.cumulativeDuration = elapsed;
    }
    return columns;
}

Report lineBalancingReport(std::string_view title, std::string_view count, const Activities& activities,
                           Medium medium) {
    Report report;
    if (medium == Medium::Paper) {
        report.techniqueHeading("EQUILIBRADO DE LÍNEAS DE FABRICACIÓN Y MONTAJE");
    } else {
        report.blanks(4);
    }
    report.titleBlock(title, kRule).line("Número de actividades", jump, count).divider(kRule);
    writeColumns(report, precedenceColumns(activities));
    return report;
}

}  // namespace tremio::layout
