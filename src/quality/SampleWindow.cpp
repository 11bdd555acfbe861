#include "quality/SampleWindow.h"

#include "core/NumberText.h"
#include "core/Numeric.h"

namespace tremio::quality {

SampleWindow::SampleWindow(Navigator& navigator, const Frame& frame, const SampleGrid::ColumnNames& first,
                           const SampleGrid::ColumnNames& second)
    : DataWindow(navigator, frame), samples(this, first, second) {}

ControlProblem SampleWindow::problem(ChartKind kind) const {
    return {.kind = kind,
            .first = numbersOf(samples.first.cells, rowsInUse()),
            .second = numbersOf(samples.second.cells, hasSecondColumn(kind) ? rowsInUse() : 0),
            .size = sizeBox()->number()};
}

TypedTexts SampleWindow::typedTexts() const {
    return {.title = title(),
            .count = isWhole(Nmuestras->number()) ? Nmuestras->value() : cellText(rowsInUse()),
            .size = sizeBox()->value()};
}

void SampleWindow::removeSamples(ChartKind kind, const std::vector<int>& positions) {
    if (positions.empty()) return;
    const int count = rowsInUse();
    samples.first.remove(positions, count);
    if (hasSecondColumn(kind)) samples.second.remove(positions, count);
    Nmuestras->setValue(cellText(count - static_cast<int>(positions.size())));
}

void SampleWindow::setForm(const Items& settings, const Labels& legends, QLayout* table) {
    Items left = {card(titleField("Label1(1)"))};
    left.insert(left.end(), settings.begin(), settings.end());
    left.back() = grow(left.back());

    Items right;
    for (Label* legend : legends) right.push_back(legend->asLegend());
    right.insert(right.end(), {table, spring()});
    // Each takes the page's width where the table goes below; beside it, the table takes most of the room left.
    setBody({grow(flow({grow(column(left)), grow(card(column(right, 8)), 3)}))});
}

Item SampleWindow::countField(const QString& caption, const QString& tip) {
    return row({field(label("Label69", caption), withTip(Nmuestras, tip)), field(Rediseñar), spring()});
}

int SampleWindow::rowsInUse() const {
    return static_cast<int>(std::clamp<double>(Nmuestras->number(), 0, kMostSamples));
}

bool SampleWindow::countInRange() const {
    return within(Nmuestras->number(), 1, kMostSamples);
}

}  // namespace tremio::quality
