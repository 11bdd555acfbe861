#include "quality/SampleGrid.h"

#include "core/Numeric.h"
#include "platform/Flow.h"

namespace tremio::quality {
namespace {

constexpr int kGroups = 3;
constexpr int kGroupRows = kMostSamples / kGroups;

constexpr QSize kNumberSize(40, kSmallCellSize.height());
constexpr QSize kValueSize(kCellSize.width(), kSmallCellSize.height());

SampleColumn makeColumn(QWidget* window, const SampleGrid::ColumnNames& names) {
    return {.cells = cellArray(window, names.cells, kMostSamples, kValueSize),
            .headings = SampleGrid::makeHeadings(window, names.headings, names.caption)};
}

}  // namespace

bool SampleColumn::allPositive(int count) const {
    return std::ranges::all_of(numbersOf(cells, count), [](double value) { return value > 0; });
}

bool SampleColumn::staysWithin(int count, double highest) const {
    return std::ranges::all_of(numbersOf(cells, count), [=](double value) { return within(value, 0, highest); });
}

void SampleColumn::remove(const std::vector<int>& positions, int count) const {
    // Worked out on the texts, so that each cell is set once however many samples go.
    std::vector<std::string> texts;
    for (const TextBox* cell : cells) texts.push_back(cell->value());
    for (int removed = 0; removed < std::ssize(positions); ++removed, --count) {
        for (int i = positions[removed] - removed; i < count; ++i) texts[i] = i + 1 < kMostSamples ? texts[i + 1] : "";
    }
    for (std::size_t i = 0; i < texts.size(); ++i) cells[i]->setValue(texts[i]);
}

SampleGrid::SampleGrid(QWidget* window, const ColumnNames& firstNames, const ColumnNames& secondNames)
    : K(headingArray(window, "K", kMostSamples, "%1", kRowHeadingColor, kNumberSize, "Muestra %1")),
      Lblk(headingArray(window, "Lblk", kGroups, "k", kColumnHeadingColor, kNumberSize)),
      first(makeColumn(window, firstNames)),
      second(makeColumn(window, secondNames)) {}

Labels SampleGrid::makeHeadings(QWidget* window, const QString& name, const QString& caption) {
    return headingArray(window, name, kGroups, caption, kColumnHeadingColor, kValueSize);
}

QLayout* SampleGrid::arrange(const Labels& alternatives) const {
    // The groups stand side by side where the room holds them, and otherwise one under another, each at the top of its
    // line.
    auto* const table = new Flow(kSpacing);
    for (int group = 0; group < kGroups; ++group) {
        auto* const rows = new Grid(3);
        const auto placeRow = [rows](int row, const Items& items) {
            for (int i = 0; i < std::ssize(items); ++i) rows->place(items[i], row, i);
        };
        placeRow(0, {Lblk[group], first.headings[group], second.headings[group]});
        if (!alternatives.empty()) placeRow(0, {spring(), spring(), alternatives[group]});
        for (int i = group * kGroupRows; i < (group + 1) * kGroupRows; ++i) {
            placeRow(i % kGroupRows + 1, {K[i], first.cells[i], second.cells[i]});
        }
        table->insert(-1, topLeft(rows), 2 * kSpacing);
    }
    return table;
}

void SampleGrid::showRows(int count, bool withSecond) const {
    const int groups = (count + kGroupRows - 1) / kGroupRows;
    showFirst(K, count);
    showFirst(Lblk, groups);
    showFirst(first.cells, count);
    showFirst(first.headings, groups);
    showFirst(second.cells, withSecond ? count : 0);
    showFirst(second.headings, withSecond ? groups : 0);
}

void SampleGrid::showSecondCells(int count, bool shown) const {
    for (int i = 0; i < count; ++i) second.cells[i]->setVisible(shown);
}

void SampleGrid::showInGroupsInUse(const Labels& headings, bool shown) const {
    for (int i = 0; i < kMostSamples; i += kGroupRows) {
        if (isShown(K[i])) headings[i / kGroupRows]->setVisible(shown);
    }
}

void SampleGrid::describe(FileFields& file, const Labels& alternatives) const {
    for (int i = 0; i < kMostSamples; ++i) {
        file.shown(K[i]).textAndShown(first.cells[i]).textAndShown(second.cells[i]);
    }
    for (int group = 0; group < kGroups; ++group) {
        file.shown(Lblk[group]).shown(first.headings[group]);
        if (!alternatives.empty()) file.shown(alternatives[group]);
        file.shown(second.headings[group]);
    }
}

}  // namespace tremio::quality
