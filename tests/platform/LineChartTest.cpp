#include "platform/LineChart.h"

#include <QtTest/qtestsystem.h>
#include <QCategoryAxis>
#include <QLegendMarker>
#include <QLineSeries>

#include <set>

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

/// Counts the paintings of a widget.
struct Paintings : QObject {
    explicit Paintings(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        count += event->type() == QEvent::Paint;
        return false;
    }
    int count = 0;
};

TEST(LineChart, IsLaidOutBeforeItsFirstPaintingAndPaintedOnceThoughItsWindowBecomesActive) {
    LineChart view(nullptr, "MSChart1");
    view.resize(500, 300);
    view.draw(sampleChart());
    const Paintings paintings(*view.viewport());
    view.show();
    for (int round = 0; round < 4; ++round) QApplication::processEvents();
    QWidget other;
    other.show();
    for (QWidget* active : {&other, static_cast<QWidget*>(&view)}) {
        active->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(active));
        for (int round = 0; round < 4; ++round) QApplication::processEvents();
    }
    EXPECT_EQ(paintings.count, 1);
    EXPECT_GT(view.chart()->plotArea().width(), 300);
}

/// The lines across an image in a colour: runs of rows that are more than half of it.
int linesAcross(const QImage& image, const QColor& color) {
    int lines = 0;
    bool inLine = false;
    for (int y = 0; y < image.height(); ++y) {
        int matching = 0;
        for (int x = 0; x < image.width(); ++x) matching += image.pixel(x, y) == color.rgb();
        const bool across = matching * 2 > image.width();
        lines += across && !inLine;
        inLine = across;
    }
    return lines;
}

TEST(LineChart, DrawsALineAcrossAtEachValueOnScreenAndOnPaper) {
    LineChart view(nullptr, "MSChart1");
    view.resize(500, 300);
    // No series lies along a value, where it would hide the line.
    view.draw({.positions = {1, 2, 3}, .series = {{"Media", Ink::Blue, Stroke::Marked, {50.1, 52.1, 49.2}}}});
    view.show();
    for (int round = 0; round < 4; ++round) QApplication::processEvents();
    const int values = static_cast<int>(valueLabels(view).size());
    ASSERT_GE(values, 4);
    EXPECT_EQ(linesAcross(view.grab().toImage(), theme::kHairline), values);
    EXPECT_EQ(linesAcross(view.picture(), theme::kHairline), values);
}

/// The runs of a colour along the row where it is most.
int dashesAlong(const QImage& image, const QColor& color) {
    int most = 0;
    int dashes = 0;
    for (int y = 0; y < image.height(); ++y) {
        int count = 0;
        int runs = 0;
        for (int x = 0; x < image.width(); ++x) {
            const bool inColor = image.pixel(x, y) == color.rgb();
            count += inColor;
            runs += inColor && (x == 0 || image.pixel(x - 1, y) != color.rgb());
        }
        if (count > most) std::tie(most, dashes) = std::pair(count, runs);
    }
    return dashes;
}

TEST(LineChart, DrawsADashedLineInDashesOnScreenAndOnPaper) {
    LineChart view(nullptr, "MSChart1");
    view.resize(500, 300);
    view.draw({.positions = {1, 2, 3},
               .series = {{"Media", Ink::Blue, Stroke::Marked, {50.1, 52.1, 49.2}},
                          {"LSC", Ink::Red, Stroke::Dashed, {51.3, 51.3, 51.3}}}});
    view.show();
    for (int round = 0; round < 4; ++round) QApplication::processEvents();
    const QColor red(0xC6, 0x28, 0x28);
    EXPECT_GT(dashesAlong(view.grab().toImage(), red), 20);
    EXPECT_GT(dashesAlong(view.picture(), red), 20);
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

TEST(LineChart, EverySeriesLooksItsOwnInGreyInTheLegendAndThePlot) {
    const std::vector<double> values = {1, 2, 3};
    Chart chart{.positions = {1, 2, 3}};
    for (const Stroke stroke : {Stroke::Marked, Stroke::Solid, Stroke::Dashed, Stroke::DashDotted}) {
        chart.series.push_back({std::to_string(chart.series.size()), Ink::Blue, stroke, values});
    }
    LineChart view(nullptr, "MSChart1");
    view.draw(chart);

    std::set<std::pair<int, QList<qreal>>> inLegend;  // A shape, or the line's dashes
    std::set<std::pair<QList<qreal>, bool>> inPlot;
    for (QAbstractSeries* drawn : view.chart()->series()) {
        const auto& line = dynamic_cast<QLineSeries&>(*drawn);
        const QPen pen = line.pen();
        const QList<qreal> dashes = pen.style() == Qt::SolidLine ? QList<qreal>() : pen.dashPattern();
        inPlot.insert({dashes, line.pointsVisible()});
        for (QLegendMarker* marker : view.chart()->legend()->markers(drawn)) {
            const bool asLine = marker->shape() == QLegend::MarkerShapeFromSeries ||
                                (marker->shape() == QLegend::MarkerShapeDefault &&
                                 view.chart()->legend()->markerShape() == QLegend::MarkerShapeFromSeries);
            inLegend.insert({asLine ? -1 : marker->shape(), asLine ? dashes : QList<qreal>()});
        }
    }
    EXPECT_EQ(inPlot.size(), chart.series.size());
    EXPECT_EQ(inLegend.size(), chart.series.size()) << "a legend stretch of a marked line looks solid";
}

}  // namespace
}  // namespace tremio
