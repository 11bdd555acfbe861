#include "platform/LineChart.h"

#include <QCategoryAxis>
#include <QLineSeries>

#include "support/WindowTest.h"

namespace tremio {
namespace {

Chart sampleChart() {
    return {.positions = {1, 2, 3},
            .series = {{"Media", Ink::Blue, Stroke::Marked, {50.1, 52.1, 49.2}},
                       {"LSC", Ink::Red, Stroke::Dashed, {51.5, 51.5, 51.5}}}};
}

QStringList valueLabels(const LineChart& view) {
    return dynamic_cast<QCategoryAxis&>(*view.chart()->axes(Qt::Vertical).at(0)).categoriesLabels();
}

TEST(LineChart, EachDrawingReplacesTheLastWithItsOwnScale) {
    LineChart view(nullptr, "MSChart1");
    Chart fixed = sampleChart();
    fixed.valueAxis = {45, 55.5, 3};
    view.draw(fixed);
    EXPECT_EQ(valueLabels(view).join(' ').toStdString(), "45 48.5 52 55.5");

    view.draw(sampleChart());
    EXPECT_EQ(valueLabels(view).join(' ').toStdString(), "49 49.5 50 50.5 51 51.5 52 52.5");
    ASSERT_EQ(view.chart()->series().size(), 2);
    EXPECT_EQ(dynamic_cast<QLineSeries&>(*view.chart()->series().at(0)).at(1), QPointF(2, 52.1));

    view.show();
    view.hide();
    view.show();
    EXPECT_EQ(view.chart()->series().size(), 2) << "lost while hidden";

    view.draw({});
    EXPECT_TRUE(view.chart()->series().isEmpty());
}

TEST(LineChart, ThePictureShowsTheLinesThoughTheViewWasNeverShown) {
    LineChart view(nullptr, "MSChart1");
    view.draw(sampleChart());
    const QImage picture = view.picture();
    int columnsWithLine = 0;
    for (int x = 0; x < picture.width(); x += 10) {
        for (int y = 0; y < picture.height(); ++y) {
            if (picture.pixel(x, y) != theme::kAccent.rgb()) continue;
            ++columnsWithLine;
            break;
        }
    }
    EXPECT_GT(columnsWithLine * 10, picture.width() * 2 / 3);
}

}  // namespace
}  // namespace tremio
